cmake_minimum_required(VERSION 3.25)
# Writes THIRD-PARTY.txt: the list (HEAD, already configured), then each Debian copyright file
# and each full licence text named in PARTS, a list of TITLE|FILE entries, under its title.
#
#   cmake -DHEAD=... -DOUT=... "-DPARTS=title|file;..." -P MakeNotices.cmake
file(READ ${HEAD} text)
foreach(part IN LISTS PARTS)
  string(REPLACE "|" ";" fields "${part}")
  list(GET fields 0 title)
  list(GET fields 1 path)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${path} is missing: it belongs in ${OUT} (${title})")
  endif()
  file(READ ${path} content)
  string(LENGTH "${title}" length)
  string(REPEAT "=" ${length} rule)
  string(APPEND text "\n\n${title}\n${rule}\n\n${content}")
endforeach()
# Notepad and every other Windows editor read CRLF line ends.
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
