# cmake --install BUILD_DIR into a fresh PREFIX, then checks the tree: exactly the EXPECTED
# files, the lower-case name a link to the program, the installed program answering --version,
# and the desktop entry and metainfo valid where they lie.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}${err}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
set(expected ${EXPECTED})
list(SORT expected)
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(extra ${installed})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
  list(JOIN missing "\n    " missing)
  list(JOIN extra "\n    " extra)
  message(FATAL_ERROR "installed tree differs\n  missing:\n    ${missing}\n  not expected:\n    ${extra}")
endif()

foreach(link bin/talvane share/man/man1/talvane.1 share/man/ru/man1/talvane.1)
  if(NOT IS_SYMLINK ${PREFIX}/${link})
    message(FATAL_ERROR "${link} is not a symbolic link")
  endif()
  file(READ_SYMLINK ${PREFIX}/${link} target)
  get_filename_component(expected_target ${link} NAME)
  string(REPLACE "talvane" "Talvane" expected_target "${expected_target}")
  if(NOT target STREQUAL expected_target)
    message(FATAL_ERROR "${link} points to ${target}, not to ${expected_target} beside it")
  endif()
endforeach()

foreach(program bin/Talvane bin/talvane)
  execute_process(COMMAND ${PREFIX}/${program} --version
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "Talvane ${VERSION}\n")
    message(FATAL_ERROR "${program} --version: exit ${rc}, stdout '${out}', stderr '${err}'")
  endif()
endforeach()

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE}
    ${PREFIX}/share/applications/io.github.talvane.Talvane.desktop
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR "${out}${err}" MATCHES "error:|warning:")
  message(FATAL_ERROR "installed desktop entry:\n${out}${err}")
endif()

# validate-tree also checks that the metainfo's launchable names the installed desktop entry.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --strict ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree ${PREFIX}:\n${out}${err}")
endif()
