#!/usr/bin/env bash
# Starts Talvane on a Wayland desktop of its own and checks that its main window appears there:
# a headless weston with XWayland, a private runtime folder and socket, nothing on the screen.
#
#   scripts/wayland-smoke.sh [path/to/Talvane]     # default build/release/app/Talvane
#
# The tools come from the Debian packages weston, xwayland and xdotool; the native run also
# needs qt6-wayland. It looks for Qt's plugins beside the Qt library the program loads;
# TALVANE_QT_PLUGINS=/path/to/plugins names another folder.
#
# Two runs. First as on a Wayland desktop with XWayland (WAYLAND_DISPLAY, DISPLAY and
# XDG_SESSION_TYPE=wayland, no QT_QPA_PLATFORM): the program must choose XWayland, so its window
# must be an X window that xdotool finds. Then with no X display: Qt's Wayland platform must
# show the window natively, which weston's protocol log tells (the toplevel with the program's
# title enters the output); this run is left out when Qt's Wayland plugin (qt6-wayland) is
# missing. Each run also checks that the program is still up a second later.
#
# Exit status: 0 passed, 1 failed, 77 skipped (weston, Xwayland or xdotool missing). Every
# process it starts is ended on the way out; every wait is bounded.
set -uo pipefail

program=${1:-$(dirname "$0")/../build/release/app/Talvane}
title='Zorvik  Version 3.0'

missing=()
for tool in weston Xwayland xdotool; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIPPED: not installed: ${missing[*]} (Debian packages weston, xwayland, xdotool)"
  exit 77
fi
if [ ! -x "$program" ]; then
  echo "FAIL: no program at $program"
  exit 1
fi

# XWayland binds its socket in /tmp/.X11-unix, which the init system creates at boot; a fresh
# container has none, and weston then ends without a display. Create it as the system does
# (root's, mode 1777) where this user may; otherwise say why the test cannot run.
x11_unix=/tmp/.X11-unix
if [ ! -d "$x11_unix" ]; then
  if mkdir -m 1777 "$x11_unix" 2>/dev/null || [ -d "$x11_unix" ]; then
    echo "Created $x11_unix (mode 1777) for XWayland's socket"
  else
    echo "FAIL: $x11_unix is missing and cannot be created by $(id -un); XWayland needs it for its socket (create it as root with mode 1777)"
    exit 1
  fi
fi
if [ ! -w "$x11_unix" ] || [ ! -x "$x11_unix" ]; then
  echo "FAIL: $x11_unix is not writable by $(id -un); XWayland needs it for its socket (mode 1777)"
  exit 1
fi

work=$(mktemp -d) || exit 1
process_groups=() # the process groups started here, oldest first

# True while process $1 runs (a process that has ended but is not yet reaped does not count).
running() {
  local stat
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  stat=${stat##*) } # after the command name: state, parent, group, ...
  [[ $stat != Z* ]]
}

# True while any process of group $1 runs.
group_running() {
  local stat state group
  for stat in /proc/[0-9]*/stat; do
    read -r stat 2>/dev/null <"$stat" || continue
    read -r state _ group _ <<<"${stat##*) }"
    [ "$group" = "$1" ] && [ "$state" != Z ] && return 0
  done
  return 1
}

# Ends process group $1: TERM, then KILL for whatever still runs after two seconds; then reaps
# its leader, a child of this script.
stop_group() {
  if kill -TERM -- "-$1" 2>/dev/null; then
    for _ in $(seq 20); do
      group_running "$1" || break
      sleep 0.1
    done
    group_running "$1" && kill -KILL -- "-$1" 2>/dev/null
  fi
  wait "$1" 2>/dev/null
  return 0
}
cleanup() {
  local i
  for ((i = ${#process_groups[@]} - 1; i >= 0; i--)); do stop_group "${process_groups[i]}"; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 2' INT TERM HUP

fail() {
  echo "FAIL: $*"
  for log in "$work"/*.log; do
    [ -s "$log" ] || continue
    echo "--- last lines of ${log##*/}"
    grep -v '\[proto\]' "$log" | tail -n 15
  done
  exit 1
}

# Runs "$@" in a process group of its own (setsid does not fork: a background child of a
# script is never a group leader), so the group id is the pid and its children end with it.
# The pid is left in $started.
start() {
  local log=$1
  shift
  setsid "$@" >"$work/$log" 2>&1 </dev/null &
  started=$!
  process_groups+=("$started")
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

# True once the toplevel titled $title has entered an output in weston's protocol log $1: the
# title names an xdg_toplevel, which belongs to an xdg_surface, which wraps a wl_surface, and
# the compositor sends that surface "enter" when it shows it.
native_window_shown() {
  local line key
  local -A xdg_surface_of=() wl_surface_of=() titled=()
  local object='@([0-9]+)'
  while IFS= read -r line; do
    [[ $line == *'[proto] client '* ]] || continue
    if [[ $line =~ client\ ([^ ]+)\ rq\ xdg_wm_base$object\.get_xdg_surface\(new\ id\ xdg_surface$object,\ wl_surface$object\) ]]; then
      wl_surface_of[${BASH_REMATCH[1]}:${BASH_REMATCH[3]}]=${BASH_REMATCH[4]}
    elif [[ $line =~ client\ ([^ ]+)\ rq\ xdg_surface$object\.get_toplevel\(new\ id\ xdg_toplevel$object\) ]]; then
      xdg_surface_of[${BASH_REMATCH[1]}:${BASH_REMATCH[3]}]=${BASH_REMATCH[2]}
    elif [[ $line == *".set_title(\"$title\")"* &&
      $line =~ client\ ([^ ]+)\ rq\ xdg_toplevel$object\.set_title ]]; then
      key=${BASH_REMATCH[1]}:${xdg_surface_of[${BASH_REMATCH[1]}:${BASH_REMATCH[2]}]:-}
      titled[${BASH_REMATCH[1]}:${wl_surface_of[$key]:-}]=1
    elif [[ $line =~ client\ ([^ ]+)\ ev\ wl_surface$object\.enter\( ]]; then
      [ -n "${titled[${BASH_REMATCH[1]}:${BASH_REMATCH[2]}]:-}" ] && return 0
    fi
  done <"$1"
  return 1
}

# The compositor, on a socket of its own in a private runtime folder. The protocol log scope
# lets the native run see its window; XWayland starts when the first X client connects.
export XDG_RUNTIME_DIR=$work
socket=talvane-smoke
start weston.log weston --backend=headless-backend.so --xwayland --socket="$socket" \
  --no-config --idle-time=0 --log="$work/weston-own.log" --logger-scopes=log,proto
weston_pid=$started
wait_for 50 test -S "$work/$socket" || fail "weston's Wayland socket did not appear within 5 s"
x_display() { sed -n 's/.*xserver listening on display \(:[0-9][0-9]*\).*/\1/p' "$work/weston-own.log"; }
has_x_display() { [ -n "$(x_display)" ]; }
wait_for 50 has_x_display || fail "weston's XWayland display did not appear within 5 s"
display=$(x_display)
wait_for 50 test -S "/tmp/.X11-unix/X${display#:}" || fail "no X socket for $display within 5 s"

# The program as a Wayland desktop starts it: no platform chosen, both displays named.
launch() {
  start "$1" env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u WAYLAND_SOCKET -u DISPLAY \
    XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$socket" "${@:2}" "$program"
  program_pid=$started
}
check_still_up() {
  sleep 1
  running "$program_pid" || fail "$1: Talvane ended within a second of showing its window"
  running "$weston_pid" || fail "$1: weston ended"
}

# 1. XWayland: the program's own choice when an X display is there.
started_at=$(date +%s%N)
launch talvane-xwayland.log DISPLAY="$display"
window=$(DISPLAY=$display timeout 10 xdotool search --sync --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
if [ -z "$window" ]; then
  native_window_shown "$work/weston-own.log" &&
    fail "XWayland: the program showed a native Wayland window, not an X one, though DISPLAY was set"
  fail "XWayland: no visible X window titled \"$title\" within 10 s"
fi
echo "XWayland: main window $window shown in $((($(date +%s%N) - started_at) / 1000000)) ms"
check_still_up XWayland
stop_group "$program_pid"

# 2. Native Wayland: Qt's choice when there is no X display.
core=$(ldd "$program" | awk '/libQt6Core\.so/ { print $3; exit }')
plugins=${TALVANE_QT_PLUGINS:-$(dirname "${core:-/nonexistent}")/qt6/plugins}
if ! compgen -G "$plugins/platforms/libqwayland-*.so" >/dev/null; then
  echo "Native Wayland: left out, Qt's Wayland platform plugin is not in $plugins (package qt6-wayland)"
  echo "PASS"
  exit 0
fi
started_at=$(date +%s%N)
launch talvane-wayland.log
wait_for 100 native_window_shown "$work/weston-own.log" ||
  fail "native Wayland: no toplevel titled \"$title\" was shown within 10 s"
echo "Native Wayland: main window shown in $((($(date +%s%N) - started_at) / 1000000)) ms"
check_still_up "native Wayland"
echo "PASS"
