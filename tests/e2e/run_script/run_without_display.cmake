cmake_minimum_required(VERSION 3.25)

# Runs ./run.sh with no display named, the build and install steps answered
# by a stand-in cmake and the front end by a stand-in that notes its
# arguments, and checks:
# - every line the user reads is Japanese: the build's own lines go to the
#   build log, the user reads a progress line;
# - the front end was started on the virtual display with the user's
#   arguments, and the display's key file is gone afterwards, also when
#   Ctrl+C ended the run;
# - a failed build says so and where its log is.
file(REMOVE_RECURSE ${WORK})
file(REAL_PATH ${SRC} source)

function(stand_in name text)
  file(WRITE ${WORK}/${name} "#!/bin/sh\n${text}\n")
  file(CHMOD ${WORK}/${name} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
# The build prints as Ninja does; BUILD_FAILS=1 makes it fail as Ninja does.
stand_in(bin/cmake [=[
[ "$1" = --build ] || exit 0
echo "[1/3] Building CXX object calclib/a.cpp.o"
echo "[2/3] Building CXX object calclib/b.cpp.o"
if [ "${BUILD_FAILS:-}" = 1 ]; then
  echo "FAILED: calclib/c.cpp.o"
  echo "calclib/c.cpp:1:1: error: expected declaration"
  echo "ninja: build stopped: subcommand failed."
  exit 1
fi
echo "[3/3] Linking CXX executable bin/TVNDAT"]=])
# Notes the key file it was given and whether it existed, then runs the rest.
stand_in(bin/xvfb-run [=[
[ "$1" = -a ] && shift
if [ "$1" = -f ]; then
  echo "$2" > "$(dirname "$0")/auth"
  [ -f "$2" ] && echo present >> "$(dirname "$0")/auth"
  shift 2
fi
exec "$@"]=])
# FRONT_END_INTERRUPTED=1: the user's Ctrl+C reaches every process of the run.
stand_in(program/WTN_WIN [=[
echo "$@" > "$(dirname "$0")/started"
[ "${FRONT_END_INTERRUPTED:-}" = 1 ] && kill -INT 0
exit 0]=])
# A build folder set up as a Release build of this source folder, its
# package check done.
file(WRITE ${WORK}/build/build.ninja "")
file(WRITE ${WORK}/build/CMakeCache.txt
  "CMAKE_BUILD_TYPE:STRING=Release\nCMAKE_HOME_DIRECTORY:INTERNAL=${source}\n")
file(TOUCH ${WORK}/build/.packages-checked)

# Runs run.sh in a session of its own (so that the interrupt reaches it and
# not the test), with the variables given; sets rc and said in the caller.
function(run_script)
  file(REMOVE ${WORK}/program/started ${WORK}/bin/auth)
  execute_process(
    COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
            PATH=${WORK}/bin:$ENV{PATH} WTN_RUN_BUILD_DIR=${WORK}/build
            WTN_PROGRAM_FOLDER=${WORK}/program XDG_RUNTIME_DIR=${WORK}/runtime ${ARGN}
            setsid -w ${source}/run.sh example.tn2
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc ${result} PARENT_SCOPE)
  set(said "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_key_file_used_and_gone)
  if(NOT EXISTS ${WORK}/bin/auth)
    message(FATAL_ERROR "xvfb-run was not given a key file of its own")
  endif()
  file(STRINGS ${WORK}/bin/auth auth)
  list(GET auth 0 key)
  if(NOT auth MATCHES ";present$")
    message(FATAL_ERROR "the key file ${key} did not exist when xvfb-run started")
  endif()
  if(EXISTS ${key})
    message(FATAL_ERROR "the key file ${key} was left behind")
  endif()
endfunction()

run_script()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "run.sh failed (${rc}): ${said}")
endif()
if(NOT EXISTS ${WORK}/program/started)
  message(FATAL_ERROR "run.sh did not start the front end: ${said}")
endif()
file(READ ${WORK}/program/started args)
if(NOT args STREQUAL "example.tn2\n")
  message(FATAL_ERROR "the front end was started with \"${args}\"")
endif()
string(REPLACE "\n" ";" lines "${said}")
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
# Not a terminal: a progress line at the start and at each further tenth.
foreach(step "1/3 段階（33%）" "2/3 段階（66%）" "3/3 段階（100%）")
  if(NOT said MATCHES "ビルドしています: ${step}")
    message(FATAL_ERROR "no progress line for ${step}: ${said}")
  endif()
endforeach()
file(READ ${WORK}/build/build.log log)
if(NOT log MATCHES "Building CXX object calclib/a.cpp.o" OR said MATCHES "Building CXX")
  message(FATAL_ERROR "the build's own lines belong in the log alone: ${said}")
endif()
expect_key_file_used_and_gone()

# Ctrl+C while the front end runs: the run ends as interrupted and leaves
# no key file.
run_script(FRONT_END_INTERRUPTED=1)
if(NOT rc EQUAL 130 OR NOT EXISTS ${WORK}/program/started)
  message(FATAL_ERROR "an interrupted run ended with ${rc}: ${said}")
endif()
expect_key_file_used_and_gone()

# A failed build: said in Japanese with the log's path and the first error,
# and the front end not started.
run_script(BUILD_FAILS=1)
if(rc EQUAL 0 OR EXISTS ${WORK}/program/started)
  message(FATAL_ERROR "run.sh went on after a failed build: ${said}")
endif()
foreach(part "ビルドに失敗しました。" "ビルドの記録: ${WORK}/build/build.log"
             "FAILED: calclib/c.cpp.o")
  string(FIND "${said}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "a failed build did not say \"${part}\": ${said}")
  endif()
endforeach()
