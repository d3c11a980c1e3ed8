# Each folder's headers are seen only by what links that folder's library. A header is included
# by its folder and name ("numbers/NumberFormat.h"), so a folder's include root is a directory
# of the build that holds the folder alone, as a link to its sources: a target that does not
# link talvane_platform does not find "platform/String.h", however the include is written.

# talvane_include_root(TARGET [PRIVATE]): TARGET and what links it see the current folder.
function(talvane_include_root target)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  set(scope PUBLIC)
  if(ARGV1)
    set(scope ${ARGV1})
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()
