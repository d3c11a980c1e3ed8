# Runs the GoogleTest program PROGRAM through a symbolic link LINK with the filter FILTER, and
# fails unless the link was followed and the filtered tests ran and passed.
get_filename_component(link_dir ${LINK} DIRECTORY)
file(MAKE_DIRECTORY ${link_dir})
file(REMOVE ${LINK})
file(CREATE_LINK ${PROGRAM} ${LINK} SYMBOLIC)
execute_process(COMMAND ${LINK} --gtest_filter=${FILTER}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${LINK} --gtest_filter=${FILTER} failed (${rc})")
endif()
if(NOT out MATCHES "\\[  PASSED  \\] [1-9]")
  message(FATAL_ERROR "no test matched ${FILTER}")
endif()
