# The program's answers to --version and --help, run with a display that does not exist: an
# option that reaches the toolkit ends the program with an error instead of printing.
set(ENV{QT_QPA_PLATFORM} xcb)
set(ENV{DISPLAY} :255)
unset(ENV{WAYLAND_DISPLAY})

set(failures "")
function(expect_answer expected_regex)
  execute_process(COMMAND ${PROGRAM} ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "${expected_regex}" OR NOT err STREQUAL "")
    set(failures "${failures}\n  Talvane ${ARGN}: exit ${rc}\n    stdout: ${out}\n    stderr: ${err}"
        PARENT_SCOPE)
  endif()
endfunction()

string(REPLACE "." "\\." version_regex "${VERSION}")
set(version_answer "^Talvane ${version_regex}\n$")
# The usage names both options and the program.
set(help_answer "^Использование: Talvane \\[--help \\| --version\\]\n.*--help .*--version ")

expect_answer("${version_answer}" --version)
expect_answer("${help_answer}" --help)
# Anywhere on the line, after arguments that are otherwise ignored; the first of the two wins.
expect_answer("${version_answer}" -platform offscreen ignored --version)
expect_answer("${help_answer}" --help --version)
expect_answer("${version_answer}" --version --help)

# An answer that cannot be written is no success, and the terminal is told what was lost.
function(expect_lost_answer option lost)
  execute_process(COMMAND ${PROGRAM} ${option}
    RESULT_VARIABLE rc OUTPUT_FILE /dev/full ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT err STREQUAL "Talvane: cannot write ${lost}: No space left on device\n")
    set(failures "${failures}\n  Talvane ${option} >/dev/full: exit ${rc}, stderr: ${err}"
        PARENT_SCOPE)
  endif()
endfunction()
expect_lost_answer(--version "the version")
expect_lost_answer(--help "the help")

# A look-alike is not an option of the program: it goes on to the toolkit, which fails here on
# the missing display, and prints no version.
foreach(lookalike --versions -version --Version --help=all)
  execute_process(COMMAND ${PROGRAM} ${lookalike}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0 OR out MATCHES "Talvane|Использование")
    set(failures "${failures}\n  Talvane ${lookalike} was answered: exit ${rc}, stdout: ${out}")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
