# GMP, the GNU multiple precision library, and its C++ interface gmpxx: the imported targets
# GMP::gmp and GMP::gmpxx (which links GMP::gmp). On Linux they are Debian's libgmp-dev; for
# Windows the DLLs scripts/windows.sh builds, found through CMAKE_PREFIX_PATH, whose files are
# the targets' TARGET_FILE (what the installer ships and Wine's path names).
include(FindPackageHandleStandardArgs)

find_path(GMP_INCLUDE_DIR gmp.h)
find_path(GMPXX_INCLUDE_DIR gmpxx.h)
find_library(GMP_LIBRARY NAMES gmp)
find_library(GMPXX_LIBRARY NAMES gmpxx)
set(gmp_required GMP_LIBRARY GMPXX_LIBRARY GMP_INCLUDE_DIR GMPXX_INCLUDE_DIR)
if(WIN32)
  # The DLLs lie in the bin folder beside the import libraries' lib; their names carry their
  # interface versions, as GMP's libtool names them.
  cmake_path(GET GMP_LIBRARY PARENT_PATH gmp_lib_dir)
  find_file(GMP_DLL libgmp-10.dll PATHS ${gmp_lib_dir}/../bin
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  find_file(GMPXX_DLL libgmpxx-4.dll PATHS ${gmp_lib_dir}/../bin
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  list(APPEND gmp_required GMP_DLL GMPXX_DLL)
endif()
find_package_handle_standard_args(GMP REQUIRED_VARS ${gmp_required})
mark_as_advanced(${gmp_required})

if(GMP_FOUND AND NOT TARGET GMP::gmp)
  if(WIN32)
    add_library(GMP::gmp SHARED IMPORTED)
    set_target_properties(GMP::gmp PROPERTIES IMPORTED_IMPLIB "${GMP_LIBRARY}"
                                               IMPORTED_LOCATION "${GMP_DLL}")
    add_library(GMP::gmpxx SHARED IMPORTED)
    set_target_properties(GMP::gmpxx PROPERTIES IMPORTED_IMPLIB "${GMPXX_LIBRARY}"
                                                 IMPORTED_LOCATION "${GMPXX_DLL}")
  else()
    add_library(GMP::gmp UNKNOWN IMPORTED)
    set_target_properties(GMP::gmp PROPERTIES IMPORTED_LOCATION "${GMP_LIBRARY}")
    add_library(GMP::gmpxx UNKNOWN IMPORTED)
    set_target_properties(GMP::gmpxx PROPERTIES IMPORTED_LOCATION "${GMPXX_LIBRARY}")
  endif()
  set_target_properties(GMP::gmp PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${GMP_INCLUDE_DIR}")
  set_target_properties(GMP::gmpxx PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${GMPXX_INCLUDE_DIR}"
                                               INTERFACE_LINK_LIBRARIES GMP::gmp)
endif()
