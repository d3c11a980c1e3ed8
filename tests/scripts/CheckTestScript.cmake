# scripts/test.sh, the command CI runs, configures, builds and tests every test preset of
# CMakePresets.json but the Windows one, which .ci/run leaves to scripts/windows.sh; and it
# builds and inspects the Debian package. Read from its dry run, which prints each command.
#
#   cmake -DSOURCE_DIR=... -P CheckTestScript.cmake
execute_process(
  COMMAND env TALVANE_TEST_DRY_RUN=1 bash scripts/test.sh -j 1
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "test.sh's dry run failed (${status}):\n${out}${err}")
endif()

file(READ ${SOURCE_DIR}/CMakePresets.json presets)
string(JSON count LENGTH "${presets}" testPresets)
math(EXPR last "${count} - 1")
set(failures "")
set(checked "")
foreach(i RANGE ${last})
  string(JSON name GET "${presets}" testPresets ${i} name)
  string(JSON hidden ERROR_VARIABLE no_hidden GET "${presets}" testPresets ${i} hidden)
  if(hidden STREQUAL "ON" OR hidden STREQUAL "true" OR name STREQUAL "windows")
    continue()
  endif()
  list(APPEND checked ${name})
  # A preset this processor cannot run is said to be skipped.
  if(out MATCHES "\n== ${name}: skipped")
    continue()
  endif()
  foreach(command "cmake --preset ${name}" "cmake --build --preset ${name} " "ctest --preset ${name} ")
    string(FIND "${out}" "+ ${command}" at)
    if(at EQUAL -1)
      string(APPEND failures "  test.sh does not run: ${command}\n")
    endif()
  endforeach()
endforeach()

foreach(command "scripts/package.sh" "scripts/check-package.sh build/release/talvane_")
  string(FIND "${out}" "${command}" at)
  if(at EQUAL -1)
    string(APPEND failures "  test.sh does not run: ${command}\n")
  endif()
endforeach()

# The Windows preset: .ci/run hands it to scripts/windows.sh, which tests it.
file(READ ${SOURCE_DIR}/.ci/run ci)
file(READ ${SOURCE_DIR}/scripts/windows.sh windows)
if(NOT ci MATCHES "scripts/test.sh" OR NOT ci MATCHES "scripts/windows.sh")
  string(APPEND failures "  .ci/run runs scripts/test.sh and scripts/windows.sh\n")
endif()
if(NOT windows MATCHES "ctest --preset windows")
  string(APPEND failures "  scripts/windows.sh does not run: ctest --preset windows\n")
endif()

if(failures)
  message(FATAL_ERROR "Presets checked: ${checked}\n${failures}The dry run said:\n${out}")
endif()
message(STATUS "test.sh runs the presets ${checked} and checks the package")
