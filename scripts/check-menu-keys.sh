#!/usr/bin/env bash
# Checks the main window's keyboard menu mode under a real window manager, as a user meets it:
# a virtual X screen (Xvfb) with openbox, the program, and real key presses and clicks from
# xdotool. Each run starts the program afresh, since the last Esc of a run must end it.
#
#   scripts/check-menu-keys.sh [path/to/Talvane]     # default build/release/app/Talvane
#
# What it checks:
#   - Alt shows the first title highlighted (the window's picture changes) and Alt again puts
#     the window back as it was;
#   - Alt, Right, Down opens a pop-up; Esc closes it, a second Esc only leaves menu mode, and
#     only a third Esc, outside menu mode, ends the program;
#   - the same after a mouse click on the first title: Esc, Esc keep it, the third ends it;
#   - F10, Down, Enter opens the first item of the first title (the quadratic calculator);
#     F10, Left, Enter reaches "Выход" on the bar itself, whose question Esc answers No;
#     Alt, Alt and then one Esc ends the program.
#
# The tools come from the Debian packages xvfb, openbox, xdotool and x11-apps, which
# scripts/install-deps.sh installs. Nothing is installed here: a missing tool, a screen or
# window manager that does not start, is a failure, never a silent pass. Exit status: 0 passed,
# 1 failed. Every wait is bounded, and every process started here is ended on the way out.
set -uo pipefail

program=${1:-$(dirname "$0")/../build/release/app/Talvane}
title='Zorvik  Version 3.0'

missing=()
for tool in Xvfb openbox xdotool xwd; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: not installed: ${missing[*]} (Debian packages xvfb, openbox, xdotool, x11-apps;"
  echo "      scripts/install-deps.sh installs them)"
  exit 1
fi
if [ ! -x "$program" ]; then
  echo "FAIL: no program at $program"
  exit 1
fi

work=$(mktemp -d) || exit 1
pids=() # started here, oldest first
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# TALVANE_TEST_DISPLAYS keeps the screen within a range of display numbers.
. "$(dirname "$0")/xvfb.sh"
start_xvfb "$work" || { echo "FAIL: no X screen"; exit 1; }
pids+=("$XVFB_PID")
unset WAYLAND_DISPLAY QT_SCALE_FACTOR
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" LANG=C.UTF-8
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# A window manager that follows the desktop conventions names the current desktop.
openbox_up() { xdotool get_desktop >/dev/null 2>&1; }
wait_for 50 openbox_up || {
  echo "FAIL: openbox did not start:"
  cat "$work/openbox.log"
  exit 1
}

program_pid=
main=
# Starts the program and waits for its main window, active. Returns 1 when it does not appear.
launch() {
  "$program" >>"$work/talvane.log" 2>&1 </dev/null &
  program_pid=$!
  pids+=("$program_pid")
  main=$(timeout 15 xdotool search --sync --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
  if [ -z "$main" ]; then
    fail "$1: the main window did not appear"
    return 1
  fi
  xdotool windowactivate --sync "$main" >/dev/null 2>&1
  wait_for 50 test "$(xdotool getactivewindow 2>/dev/null)" = "$main" || {
    fail "$1: the main window did not become active"
    return 1
  }
  return 0
}
running() { kill -0 "$program_pid" 2>/dev/null; }
# The status of the program once it has ended, within five seconds; "running" if it has not.
end_status() {
  wait_for 50 bash -c "! kill -0 $program_pid 2>/dev/null" || {
    echo running
    return
  }
  wait "$program_pid" 2>/dev/null
  echo $?
}
stop() {
  running && kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
}
key() {
  xdotool key --clearmodifiers "$@"
  sleep 0.3
}
# The visible windows of the program: its main window, and a pop-up menu while one is open.
windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
# True while a window captioned $1 (a regular expression) is visible.
window_named() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
window_gone() { ! window_named "$1"; }
picture() { xwd -silent -id "$main" | md5sum; }

# A run's closing steps: the program must still be up after each of the Escs given as $2
# (after the keys already typed), and end with status 0 at the next one.
escape_sequence() {
  local what=$1 keeps=$2 i status
  running || {
    fail "$what: the program ended before the Esc sequence"
    return
  }
  for ((i = 1; i <= keeps; i++)); do
    key Escape
    running || {
      fail "$what: Esc $i ended the program"
      return
    }
  done
  [ "$(windows)" -eq 1 ] || fail "$what: a pop-up is still open after $keeps Esc"
  key Escape
  status=$(end_status)
  [ "$status" = 0 ] || fail "$what: Esc $((keeps + 1)), outside menu mode, did not end the program (status $status)"
}

# 1. Alt shows, Alt again hides; Alt, Right, Down opens; Esc, Esc keep the program; Esc ends it.
what="Alt, Alt"
if launch "$what"; then
  before=$(picture)
  key alt
  changed() { [ "$(picture)" != "$before" ]; }
  wait_for 20 changed || fail "$what: Alt changed not one pixel of the window"
  key alt
  unchanged() { [ "$(picture)" = "$before" ]; }
  wait_for 20 unchanged || fail "$what: Alt again did not put the window back as it was"
  what="Alt, Right, Down, Esc, Esc, Esc"
  key alt
  key Right
  key Down
  has_popup() { [ "$(windows)" -ge 2 ]; }
  wait_for 20 has_popup || fail "$what: Down opened no pop-up"
  key Escape
  closed() { [ "$(windows)" -eq 1 ]; }
  wait_for 20 closed || fail "$what: Esc did not close the pop-up"
  running || fail "$what: the first Esc ended the program"
  escape_sequence "$what" 1
  stop
fi

# 2. The mouse: a click on the first title opens it; Esc, Esc keep the program; Esc ends it.
what="a click on a title, Esc, Esc, Esc"
if launch "$what"; then
  xdotool mousemove --window "$main" 20 8 click 1
  wait_for 20 has_popup || fail "$what: the click opened no pop-up"
  key Escape
  wait_for 20 closed || fail "$what: Esc did not close the pop-up"
  escape_sequence "$what" 1
  stop
fi

# 3. F10 enters menu mode at the first title; Left goes round to "Выход"; Alt, Alt leave it.
what="F10, Down, Enter"
if launch "$what"; then
  key F10
  key Down
  key Return
  if wait_for 50 window_named "Квадратное уравнение"; then
    key Escape
    wait_for 50 window_gone "Квадратное уравнение" ||
      fail "$what: Esc did not close the quadratic calculator"
  else
    fail "$what: the quadratic calculator did not open"
  fi
  xdotool windowactivate --sync "$main" >/dev/null 2>&1
  what="F10, Left, Enter"
  key F10
  key Left
  key Return
  if wait_for 50 window_named 'Выход\?'; then
    key Escape
    wait_for 50 window_gone 'Выход\?' || fail "$what: Esc did not answer the exit question"
    running || fail "$what: No to the exit question ended the program"
  else
    fail "$what: the exit question did not appear"
  fi
  xdotool windowactivate --sync "$main" >/dev/null 2>&1
  key alt
  key alt
  escape_sequence "Alt, Alt, Esc" 0
  stop
fi

if [ "$failures" -gt 0 ]; then
  echo "--- the program's output"
  tail -n 20 "$work/talvane.log"
  exit 1
fi
echo "PASS"
