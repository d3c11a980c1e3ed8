# The layers include downwards only: the framework nothing of the forms, the calculators, the
# shell or the resources; the forms and the calculators nothing of the shell.
function(check_folder folder forbidden)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "^#include \"(${forbidden})/")
    if(lines)
      message(SEND_ERROR "${source} reaches up a layer: ${lines}")
    endif()
  endforeach()
endfunction()

check_folder(platform "forms|calculators|app|res")
check_folder(forms "calculators|app|res")
check_folder(calculators "app")
