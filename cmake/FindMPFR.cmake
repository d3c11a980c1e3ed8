# MPFR, correctly rounded multiple precision floating point on GMP: the imported target
# MPFR::mpfr (which links GMP::gmp). On Linux it is Debian's libmpfr-dev; for Windows the DLL
# scripts/windows.sh builds, found through CMAKE_PREFIX_PATH, as TARGET_FILE.
include(FindPackageHandleStandardArgs)
include(CMakeFindDependencyMacro)
find_dependency(GMP)

find_path(MPFR_INCLUDE_DIR mpfr.h)
find_library(MPFR_LIBRARY NAMES mpfr)
set(mpfr_required MPFR_LIBRARY MPFR_INCLUDE_DIR)
if(WIN32)
  cmake_path(GET MPFR_LIBRARY PARENT_PATH mpfr_lib_dir)
  find_file(MPFR_DLL libmpfr-6.dll PATHS ${mpfr_lib_dir}/../bin
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  list(APPEND mpfr_required MPFR_DLL)
endif()
find_package_handle_standard_args(MPFR REQUIRED_VARS ${mpfr_required})
mark_as_advanced(${mpfr_required})

if(MPFR_FOUND AND NOT TARGET MPFR::mpfr)
  if(WIN32)
    add_library(MPFR::mpfr SHARED IMPORTED)
    set_target_properties(MPFR::mpfr PROPERTIES IMPORTED_IMPLIB "${MPFR_LIBRARY}"
                                                 IMPORTED_LOCATION "${MPFR_DLL}")
  else()
    add_library(MPFR::mpfr UNKNOWN IMPORTED)
    set_target_properties(MPFR::mpfr PROPERTIES IMPORTED_LOCATION "${MPFR_LIBRARY}")
  endif()
  set_target_properties(MPFR::mpfr PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${MPFR_INCLUDE_DIR}"
                                               INTERFACE_LINK_LIBRARIES GMP::gmp)
endif()
