# Every menu command and key command of res/resource.h has a number of its own: a calculator
# given the number of another command (the journal's, the working window's) would open the one
# or the other, whichever row of the message map comes first.
#
#   cmake -DRESOURCES=res/resource.h -P CheckCommandNumbers.cmake
file(STRINGS ${RESOURCES} lines REGEX "^constexpr UINT ID_[A-Z0-9_]+ = [0-9]+;")
set(seen "")
set(failures "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^constexpr UINT (ID_[A-Z0-9_]+) = ([0-9]+);.*" "\\1;\\2" pair "${line}")
  list(GET pair 0 name)
  list(GET pair 1 number)
  if(DEFINED owner_${number})
    string(APPEND failures "  ${name} = ${number}, the number of ${owner_${number}}\n")
  else()
    set(owner_${number} ${name})
  endif()
  list(APPEND seen ${name})
endforeach()
list(LENGTH seen count)
if(count LESS 8)
  message(FATAL_ERROR "only ${count} commands read from ${RESOURCES}: ${seen}")
endif()
if(failures)
  message(FATAL_ERROR "Commands sharing a number in ${RESOURCES}:\n${failures}")
endif()
message(STATUS "${count} commands, each with a number of its own")
