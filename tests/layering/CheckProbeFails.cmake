# Builds TARGET in BUILD_DIR, a probe that must not compile, and passes only when the build fails
# on the probe's forbidden include of HEADER at SOURCE line LINE. The compiler's diagnostic is
# recognised by its location and the header's name, which no translation changes; the build
# runs in the C locale all the same, so that what a reader sees in the log is the same on every
# desk.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LC_MESSAGES=C LANG=C --unset=LANGUAGE
          ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "${TARGET} compiled, though ${SOURCE} includes ${HEADER}:\n${log}")
endif()
string(REPLACE "." "\\." source_pattern "${SOURCE}")
if(NOT log MATCHES "${source_pattern}:${LINE}:[0-9:]*[^\n]*${HEADER}")
  message(FATAL_ERROR "${TARGET} failed, but not on ${SOURCE}:${LINE} (${HEADER}):\n${log}")
endif()
message(STATUS "${TARGET} fails on its include of ${HEADER}, as it must")
