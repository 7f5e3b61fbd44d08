# Helpers shared by every folder's CMakeLists.

# Batch-side targets hold Japanese literals that must become code page 932
# bytes, because their output formats count widths in bytes.
function(wtn_batch_charset target)
  target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP932)
endfunction()

# Qt's programs look for the user's private runtime folder (XDG_RUNTIME_DIR)
# and warn at every start without one. The tests, their discovery at build
# time and the programs they start get a folder of their own in the build
# tree, readable by its owner alone as Qt requires.
set(WTN_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${WTN_TEST_RUNTIME_DIR})
file(CHMOD ${WTN_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# The tests and the programs they start write settings as the user's programs
# do (the file dialog's history, the recent files, the viewer's last folder):
# they get a home folder of their own in the build tree, so a test run changes
# nothing under the user's home. The folders of settings, caches and data
# follow that home (the user's own XDG_* folders are not passed on). Every
# test gets this environment: wtn_add_test below sets it, a test added with
# add_test sets it with set_tests_properties.
set(WTN_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
file(MAKE_DIRECTORY ${WTN_TEST_HOME})
set(WTN_TEST_ENVIRONMENT
  "HOME=set:${WTN_TEST_HOME}"
  "XDG_CONFIG_HOME=unset:"
  "XDG_CACHE_HOME=unset:"
  "XDG_DATA_HOME=unset:"
  "XDG_STATE_HOME=unset:"
  "XDG_RUNTIME_DIR=set:${WTN_TEST_RUNTIME_DIR}")

# A GoogleTest executable discovered by CTest. Test executables live outside the
# program folder; tests that start programs find them through WTN_PROGRAM_DIR.
#   wtn_add_test(NAME name SOURCES a.cpp b.cpp LIBS lib1 lib2 [BATCH])
function(wtn_add_test)
  cmake_parse_arguments(T "BATCH" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${T_NAME} PRIVATE
    WTN_PROGRAM_DIR="${WTN_PROGRAM_DIR}"
    WTN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    WTN_TEST_HOME="${WTN_TEST_HOME}")
  if(T_BATCH)
    wtn_batch_charset(${T_NAME})
  endif()
  gtest_discover_tests(${T_NAME}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
  # The discovered tests' environment is a list, which the discovery's
  # properties cannot carry: a file that CTest reads after the discovered
  # tests sets it on each of them.
  set(environment_file ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_environment.cmake)
  file(WRITE ${environment_file}
    "if(${T_NAME}_TESTS)\n"
    "  set_tests_properties(\${${T_NAME}_TESTS} PROPERTIES\n"
    "    ENVIRONMENT_MODIFICATION [==[${WTN_TEST_ENVIRONMENT}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_file})
endfunction()
