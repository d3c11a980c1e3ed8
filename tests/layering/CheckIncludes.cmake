cmake_minimum_required(VERSION 3.25)
# The layers include downwards only, folder by folder: what each folder's sources may include of
# the program's other folders, and that no folder but the framework names a Qt header. The build
# holds the same rules for each library through its include roots; this check reads every source,
# headers that no library compiles on its own included.
function(check_folder folder allowed)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    message(SEND_ERROR "${folder}/ has no sources to check")
  endif()
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include [\"<]")
    foreach(line IN LISTS includes)
      if(line MATCHES "^#include \"([a-z]+)/" AND NOT CMAKE_MATCH_1 IN_LIST allowed)
        message(SEND_ERROR "${source} reaches ${CMAKE_MATCH_1}/: ${line}")
      elseif(line MATCHES "^#include <Q" AND NOT folder STREQUAL "platform")
        message(SEND_ERROR "${source} names a toolkit header: ${line}")
      endif()
    endforeach()
  endforeach()
endfunction()

check_folder(numbers     "numbers")
check_folder(platform    "platform")
check_folder(res         "res;platform;numbers;version")
check_folder(forms       "forms;numbers;platform")
check_folder(calculators "calculators;numbers;forms;platform;res")
check_folder(cli         "cli;calculators;numbers;version")
check_folder(app         "app;calculators;forms;numbers;platform;res")
