cmake_minimum_required(VERSION 3.25)

# Runs ./run.sh with no display named, the build and install steps answered
# by a stand-in cmake and the front end by a stand-in that notes its
# arguments, and checks that every line the user reads is Japanese and that
# the front end was started on the virtual display with the user's
# arguments.
file(REMOVE_RECURSE ${WORK})
file(REAL_PATH ${SRC} source)

function(stand_in name text)
  file(WRITE ${WORK}/${name} "#!/bin/sh\n${text}\n")
  file(CHMOD ${WORK}/${name} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
stand_in(bin/cmake "exit 0")
stand_in(bin/xvfb-run "[ \"$1\" = -a ] && shift\nexec \"$@\"")
stand_in(program/WTN_WIN "echo \"$@\" > \"$(dirname \"$0\")/started\"")
# A build folder set up as a Release build of this source folder, its
# package check done.
file(WRITE ${WORK}/build/build.ninja "")
file(WRITE ${WORK}/build/CMakeCache.txt
  "CMAKE_BUILD_TYPE:STRING=Release\nCMAKE_HOME_DIRECTORY:INTERNAL=${source}\n")
file(TOUCH ${WORK}/build/.packages-checked)

execute_process(
  COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
          PATH=${WORK}/bin:$ENV{PATH} WTN_RUN_BUILD_DIR=${WORK}/build
          WTN_PROGRAM_FOLDER=${WORK}/program XDG_RUNTIME_DIR=${WORK}/runtime
          ${source}/run.sh example.tn2
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "run.sh failed (${rc}): ${out}${err}")
endif()
if(NOT EXISTS ${WORK}/program/started)
  message(FATAL_ERROR "run.sh did not start the front end: ${out}${err}")
endif()
file(READ ${WORK}/program/started args)
if(NOT args STREQUAL "example.tn2\n")
  message(FATAL_ERROR "the front end was started with \"${args}\"")
endif()
string(REPLACE "\n" ";" lines "${out}${err}")
set(shown 0)
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  math(EXPR shown "${shown} + 1")
  # A line of printable ASCII alone holds no Japanese.
  if(line MATCHES "^[ -~]*$")
    message(FATAL_ERROR "a line the user reads is not Japanese: ${line}")
  endif()
endforeach()
if(shown EQUAL 0)
  message(FATAL_ERROR "run.sh said nothing about the missing display")
endif()
