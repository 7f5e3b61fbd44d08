# A test that ran with the user's home would write its settings there (the
# file dialog's history, the recent files): every test of the build must set
# HOME to the build tree's own. Lists the tests with CTest and names those
# whose environment does not.
#   cmake -DBUILD_DIR=<build> -DTEST_HOME=<home> -DCTEST=<ctest> -P every_test_has_the_builds_home.cmake
execute_process(COMMAND ${CTEST} --show-only=json-v1
  WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ctest --show-only failed: ${failed}")
endif()
string(JSON count LENGTH "${listing}" tests)
if(count EQUAL 0)
  message(FATAL_ERROR "no tests listed in ${BUILD_DIR}")
endif()

# Counting the occurrences is quick; the names are looked for only when
# some test lacks the home.
set(home "\"HOME=set:${TEST_HOME}\"")
string(LENGTH "${listing}" whole)
string(REPLACE "${home}" "" without "${listing}")
string(LENGTH "${without}" rest)
string(LENGTH "${home}" one)
math(EXPR with_home "(${whole} - ${rest}) / ${one}")
if(with_home EQUAL count)
  message(STATUS "${count} tests, each with HOME=${TEST_HOME}")
  return()
endif()

set(lacking "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON test GET "${listing}" tests ${i})
  string(FIND "${test}" "${home}" at)
  if(at EQUAL -1)
    string(JSON name GET "${test}" name)
    list(APPEND lacking "${name}")
  endif()
endforeach()
list(JOIN lacking "\n  " names)
message(FATAL_ERROR "tests without HOME=${TEST_HOME} (they would write into the user's home):\n  ${names}")
