# Without a display the program cannot open its window: it says so in one line, naming the
# platform and display it tried and how to choose them, and exits with status 1, never with the
# toolkit's abort (status 134 and a core dump). The runtime folder is an empty one of the test's,
# so that no compositor of the machine's is found there.
file(REMOVE_RECURSE ${RUNTIME})
file(MAKE_DIRECTORY ${RUNTIME})
set(ENV{XDG_RUNTIME_DIR} ${RUNTIME})
foreach(variable WAYLAND_DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORM DISPLAY)
  unset(ENV{${variable}})
endforeach()

set(failures "")
set(choose "\\. Name a display with DISPLAY or WAYLAND_DISPLAY, or a platform with -platform NAME or QT_QPA_PLATFORM=NAME \\([^\n]*xcb[^\n]*\\)\\.\n$")
function(expect_no_platform what tried)
  cmake_parse_arguments(CASE "" "" "ENV;ARGS" ${ARGN})
  # Straight from here, not through "cmake -E env", which reports a signal as status 1.
  foreach(setting ${CASE_ENV})
    string(REGEX MATCH "^[^=]*" name "${setting}")
    string(LENGTH "${name}=" skip)
    string(SUBSTRING "${setting}" ${skip} -1 value)
    set(ENV{${name}} "${value}")
  endforeach()
  execute_process(COMMAND ${PROGRAM} ${CASE_ARGS}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  foreach(setting ${CASE_ENV})
    string(REGEX MATCH "^[^=]*" name "${setting}")
    unset(ENV{${name}})
  endforeach()
  if(NOT rc STREQUAL "1" OR NOT out STREQUAL ""
     OR NOT err MATCHES "^Talvane: cannot open a window: no platform could start: ${tried}${choose}")
    set(failures "${failures}\n  ${what}: exit ${rc}\n    stdout: ${out}\n    stderr: ${err}"
        PARENT_SCOPE)
  endif()
endfunction()

expect_no_platform("nothing at DISPLAY=:59" "xcb \\(X display \":59\"\\)" ENV DISPLAY=:59)
expect_no_platform("an empty DISPLAY" "xcb \\(DISPLAY is not set\\)" ENV DISPLAY=)
expect_no_platform("Wayland without a compositor" "wayland \\(Wayland display \"wayland-0\"\\)"
  ENV QT_QPA_PLATFORM=wayland)
# A platform named on the command line, and a Wayland desktop whose X display is gone too: each
# platform tried is named, with its display.
expect_no_platform("-platform wayland" "wayland \\(Wayland display \"wayland-0\"\\)"
  ENV DISPLAY=:59 ARGS -platform wayland)
expect_no_platform("XWayland, then Wayland" "xcb \\(X display \":59\"\\), wayland \\(Wayland display \"gone-1\"\\)"
  ENV DISPLAY=:59 WAYLAND_DISPLAY=gone-1 XDG_SESSION_TYPE=wayland)

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
