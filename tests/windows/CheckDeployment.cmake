cmake_minimum_required(VERSION 3.25)
# The installer's folder holds everything the programs load and nothing else: installed afresh
# (component "windows", the installer's), it has exactly the expected files; every DLL that an
# executable or DLL in it imports is either in it or a part of Windows (in the system folder of
# the Wine prefix); and every DLL in it is imported by something.
#
#   cmake -DBUILD_DIR=... -DPREFIX=... -DEXPECTED=... -DOBJDUMP=... -DSYSTEM_DIR=... -P CheckDeployment.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --component windows --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install --component windows failed")
endif()

set(failures "")
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT EXPECTED)
if(NOT installed STREQUAL EXPECTED)
  set(failures "${failures}\n  installed: ${installed}\n  expected:  ${EXPECTED}")
endif()

file(GLOB system_files RELATIVE ${SYSTEM_DIR} ${SYSTEM_DIR}/*.dll)
string(TOLOWER "${system_files}" system_files)
set(own_dlls)
foreach(file IN LISTS installed)
  if(file MATCHES "^[^/]*\\.dll$")
    string(TOLOWER "${file}" name)
    list(APPEND own_dlls ${name})
  endif()
endforeach()

set(imported)
foreach(file IN LISTS installed)
  if(NOT file MATCHES "\\.(exe|dll)$")
    continue()
  endif()
  execute_process(COMMAND ${OBJDUMP} -p ${PREFIX}/${file} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    set(failures "${failures}\n  ${file}: objdump failed")
    continue()
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" names "${dump}")
  foreach(line IN LISTS names)
    string(REGEX REPLACE "DLL Name: " "" dll "${line}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" dll)
    list(APPEND imported ${dll})
    # api-ms-win-* are Windows' API sets, which the loader maps onto its own DLLs.
    if(NOT dll IN_LIST own_dlls AND NOT dll IN_LIST system_files AND NOT dll MATCHES "^api-ms-win-")
      set(failures "${failures}\n  ${file} imports ${dll}, which is neither installed nor a part of Windows")
    endif()
  endforeach()
endforeach()
foreach(dll IN LISTS own_dlls)
  if(NOT dll IN_LIST imported)
    set(failures "${failures}\n  ${dll} is installed but nothing imports it")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
