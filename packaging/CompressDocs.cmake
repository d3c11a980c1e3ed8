# Run by CPack in the staging tree before it builds the package: compresses every manual page
# and the changelog with gzip -9n, as Debian's packaging tools do (no name or time stamp in the
# archive, so the package is reproducible), and points links to pages at the compressed pages.
find_program(GZIP gzip REQUIRED)
file(GLOB_RECURSE pages LIST_DIRECTORIES false
  ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/*
  ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/talvane/changelog)
foreach(page IN LISTS pages)
  if(page MATCHES "\\.gz$")
    continue()
  endif()
  if(IS_SYMLINK ${page})
    file(READ_SYMLINK ${page} target)
    file(REMOVE ${page})
    file(CREATE_LINK ${target}.gz ${page}.gz SYMBOLIC)
  else()
    execute_process(COMMAND ${GZIP} -9 -n ${page} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
