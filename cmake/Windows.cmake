# Building for Windows on Linux: what is built runs under Wine, as ctest's emulator, in a private
# Wine prefix of the build tree; GoogleTest is built from Debian's sources for the target. Included
# once Qt has been found and before any target is defined.
# The faces the dialogs are drawn in, which the program brings in its fonts folder: the classic
# bitmap face with Cyrillic (Wine's, from fonts-wine) and its scalable stand-in for screens that
# scale (fonts-linuxlibertine); platform/DialogFont.cpp loads them. Each program that shows a
# dialog, the tests' included, has them beside it (talvane_fonts_beside).
find_file(TALVANE_CLASSIC_FACE ms_sans_serif.ttf PATHS /usr/share/wine/fonts
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(TALVANE_STAND_IN_FACE LinBiolinum_R.otf PATHS /usr/share/fonts/opentype/linux-libertine
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(TALVANE_WINDOWS_FONTS ${TALVANE_CLASSIC_FACE} ${TALVANE_STAND_IN_FACE})
function(talvane_fonts_beside dir)
  foreach(font IN LISTS TALVANE_WINDOWS_FONTS)
    cmake_path(GET font FILENAME name)
    configure_file(${font} ${dir}/fonts/${name} COPYONLY)
  endforeach()
endfunction()

if(NOT CMAKE_CROSSCOMPILING)
  return()
endif()

# mingw's GCC 12 takes every `"text" + std::string` and `std::string += ...` that its inliner
# sees through for a memcpy whose source and target may overlap (-Wrestrict, GCC bug 105329), a
# false alarm that stops the build at warnings; the native GCC of the same release does not
# raise it. It is silenced for that compiler alone rather than each string written round it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
endif()

find_program(TALVANE_WINE NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)
set(TALVANE_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine/prefix)
set(TALVANE_WINE_PREFIX_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/wine-prefix.sh)
set(TALVANE_WINE_FONTCONFIG ${PROJECT_SOURCE_DIR}/cmake/wine-fonts.conf)

# The folders of the DLLs the programs load, as Wine's drive Z: shows the build machine's root:
# Qt's, GMP's and MPFR's, and the compiler's C++ runtime, libgcc and winpthreads.
set(dll_dirs)
if(TARGET Qt6::Core)
  get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
  cmake_path(GET qt_core PARENT_PATH qt_bin)
  list(APPEND dll_dirs ${qt_bin})
endif()
foreach(library GMP::gmp GMP::gmpxx MPFR::mpfr)
  if(TARGET ${library})
    get_target_property(dll ${library} IMPORTED_LOCATION)
    cmake_path(GET dll PARENT_PATH dir)
    list(APPEND dll_dirs ${dir})
  endif()
endforeach()
set(TALVANE_MINGW_RUNTIME_DLLS)
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler's ${dll} was not found (${CMAKE_CXX_COMPILER})")
  endif()
  cmake_path(NORMAL_PATH path)
  list(APPEND TALVANE_MINGW_RUNTIME_DLLS ${path})
  cmake_path(GET path PARENT_PATH dir)
  list(APPEND dll_dirs ${dir})
endforeach()
list(REMOVE_DUPLICATES dll_dirs)
set(TALVANE_WINE_PATH)
foreach(dir IN LISTS dll_dirs)
  string(REPLACE "/" "\\\\" dir "Z:${dir}")
  list(APPEND TALVANE_WINE_PATH "${dir}")
endforeach()
list(JOIN TALVANE_WINE_PATH ";" TALVANE_WINE_PATH)

configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)

# The prefix is made while building, so that no test waits for it.
add_custom_command(OUTPUT ${TALVANE_WINE_PREFIX}/.talvane-ready
  COMMAND ${CMAKE_COMMAND} -E env TALVANE_WINE=${TALVANE_WINE}
          ${TALVANE_WINE_PREFIX_SCRIPT} ${TALVANE_WINE_PREFIX} null
  DEPENDS ${TALVANE_WINE_PREFIX_SCRIPT} ${TALVANE_WINE_FONTCONFIG}
  COMMENT "Making the Wine prefix for the tests")
add_custom_target(wine_prefix ALL DEPENDS ${TALVANE_WINE_PREFIX}/.talvane-ready)

if(TALVANE_BUILD_TESTS)
  # Debian's GoogleTest sources, built for the target (as GTest::gtest and GTest::gtest_main);
  # its own warnings are not ours.
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(TALVANE_GOOGLETEST_SOURCE /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources")
  add_subdirectory(${TALVANE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(target gtest gtest_main)
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
    target_compile_options(${target} PRIVATE -w)
  endforeach()
endif()
