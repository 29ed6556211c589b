# What the tests need on the machine they are built for. A native build uses
# the system's GoogleTest; a cross build compiles GoogleTest for its target
# from the sources of Debian's googletest package and runs every test program
# under the toolchain's CMAKE_CROSSCOMPILING_EMULATOR (cmake/toolchains/).
#
# Sets TARNWICK_TEST_ENVIRONMENT, the environment of the tests that run the
# programs through scripts (tests/e2e/run_case.sh, tests/install/):
#   TARNWICK_EMULATOR  the command that runs a target program, empty natively
#   TARNWICK_TARGET    windows or linux: what the program's output looks like
# tarnwick_unit_tests(TARGET): registers a GoogleTest program's tests with
# ctest. A native build lists each test on its own, so a failure names it;
# under an emulator or the sanitizers every process start is dear, so the
# program runs as a few shards, each of which names its failures itself.
function(tarnwick_unit_tests target)
  if(CMAKE_CROSSCOMPILING OR TARNWICK_SANITIZE)
    set(shards 4)
    math(EXPR last "${shards} - 1")
    foreach(index RANGE ${last})
      add_test(NAME ${target}.shard${index} COMMAND ${target})
      set_tests_properties(${target}.shard${index} PROPERTIES
        LABELS unit ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
    endforeach()
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)
  endif()
endfunction()

if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest REQUIRED)
  set(TARNWICK_TEST_ENVIRONMENT "")
  return()
endif()

set(TARNWICK_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
  "GoogleTest sources to build for the target (Debian package googletest)")
if(NOT EXISTS ${TARNWICK_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${TARNWICK_GOOGLETEST_SOURCE}: apt-get install googletest")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# Defines GTest::gtest and GTest::gtest_main, as find_package would.
add_subdirectory(${TARNWICK_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  message(FATAL_ERROR "A cross build runs its tests through CMAKE_CROSSCOMPILING_EMULATOR; "
                      "the toolchain file must set it")
endif()
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator_command)
if(WIN32)
  set(target_kind windows)
else()
  set(target_kind linux)
endif()
set(TARNWICK_TEST_ENVIRONMENT "TARNWICK_EMULATOR=${emulator_command}" "TARNWICK_TARGET=${target_kind}")

# Wine's first start in a new prefix sets it up and says so on standard error,
# which would spoil the first test that runs: set it up now.
if(TARNWICK_WINEPREFIX AND NOT EXISTS ${TARNWICK_WINEPREFIX}/system.reg)
  message(STATUS "Creating the Wine prefix ${TARNWICK_WINEPREFIX}")
  foreach(step "wineboot --init" "wineserver --wait")
    separate_arguments(step_command UNIX_COMMAND "${step}")
    execute_process(COMMAND ${TARNWICK_WINE} ${step_command}
      RESULT_VARIABLE step_status OUTPUT_QUIET ERROR_QUIET)
    if(NOT step_status EQUAL 0)
      message(FATAL_ERROR "${step} failed in the Wine prefix ${TARNWICK_WINEPREFIX}")
    endif()
  endforeach()
endif()
