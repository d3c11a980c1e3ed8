#!/usr/bin/env bash
# Checks that the program's windows open centred with their whole frame under a real window
# manager: the main window on the screen's work area, the quadratic calculator and the About box
# over the main window. Starts a virtual X screen with openbox and the program, opens the dialogs
# through the menu as a user would, and prints how far each frame's centre lies from its target.
#
#   scripts/check-centring.sh                  # builds the release program if needed
#   TALVANE_PROGRAM=/path/to/Talvane scripts/check-centring.sh
#   CENTRING_SCREEN=1024x768 scripts/check-centring.sh
#
# Exits 1 when an offset is more than 1 px (or a window does not appear), 0 otherwise. The tools
# it needs (Xvfb, openbox, xdotool, x11-utils) are installed with apt-get when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh xvfb openbox xdotool x11-utils

program=${TALVANE_PROGRAM:-}
if [ -z "$program" ]; then
  scripts/build-release.sh >/dev/null
  program=$PWD/build/release/app/Talvane
fi
screen=${CENTRING_SCREEN:-1280x800}

# The check itself is bounded in time: a hung program or window manager ends it.
if [ -z "${CHECK_CENTRING_BOUNDED:-}" ]; then
  CHECK_CENTRING_BOUNDED=1 TALVANE_PROGRAM=$program exec timeout -k 10 90 "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  # Newest first: the program before its window manager and its screen.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "check-centring: timed out" >&2; exit 1' TERM

# TALVANE_TEST_DISPLAYS keeps the screen within a range of display numbers.
. "$(dirname "$0")/xvfb.sh"
start_xvfb "$work" "${screen}x24" || exit 1
pids+=("$XVFB_PID")
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" LANG=C.UTF-8
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root _NET_WORKAREA 2>/dev/null | grep -q = && break; sleep 0.1; done

# The program logs each correction it makes once the window manager has reported a frame.
QT_LOGGING_RULES="talvane.centring.debug=true" "$program" >"$work/talvane.log" 2>&1 &
pids+=($!)
main=$(timeout 15 xdotool search --sync --onlyvisible --class Talvane 2>/dev/null | head -n 1 || true)
[ -n "$main" ] || { echo "The main window did not appear." >&2; exit 1; }

# Prints "x y width height" of the outer frame of the window $1: its client rectangle grown by
# the frame extents the window manager reports. Waits until the manager has framed the window
# and the window has stopped moving, so a correction after mapping is measured, not raced.
frame_of() {
  local window=$1 previous="" current="" extents
  for _ in $(seq 40); do
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    if [ -n "$extents" ]; then
      current="$(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}') $extents"
      [ "$current" = "$previous" ] && break
      previous=$current
    fi
    sleep 0.25
  done
  [ -n "$current" ] || { echo "No frame reported for window $window." >&2; return 1; }
  # The client rectangle and the extents left, right, top, bottom.
  read -r x y w h l r t b <<<"$current"
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

# Waits up to five seconds for a window captioned $1 and prints its id.
find_window() {
  timeout 5 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true
}

# Chooses a menu item with the keyboard: Alt enters the menu bar, then $1 steps to the right
# and $2 steps down in the pop-up.
choose() {
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool key alt
  sleep 0.2
  for _ in $(seq "$1"); do xdotool key Right; done
  xdotool key Down
  for _ in $(seq "$2"); do xdotool key Down; done
  xdotool key Return
}

failed=0
# Reports the offset of the centre of frame "$2" (x y w h) from the centre of rectangle "$3",
# both measured in half pixels so that odd sizes compare exactly.
report() {
  local name=$1 dx dy
  read -r fx fy fw fh <<<"$2"
  read -r tx ty tw th <<<"$3"
  dx=$(((2 * fx + fw) - (2 * tx + tw)))
  dy=$(((2 * fy + fh) - (2 * ty + th)))
  printf '%-28s frame %4d,%-4d %4dx%-4d  offset x %s px, y %s px\n' "$name" "$fx" "$fy" "$fw" \
    "$fh" "$(awk -v d="$dx" 'BEGIN {print d / 2}')" "$(awk -v d="$dy" 'BEGIN {print d / 2}')"
  if [ "${dx#-}" -gt 2 ] || [ "${dy#-}" -gt 2 ]; then failed=1; fi
}

work_area=$(xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | tr -d , | awk '{print $1, $2, $3, $4}')
echo "work area: $work_area"
main_frame=$(frame_of "$main")
report "main window on work area" "$main_frame" "$work_area"

# Measures the dialog captioned $1, opened by choose $2 $3, against the main window's frame,
# then closes it with Esc.
check_dialog() {
  local caption=$1 dialog frame
  choose "$2" "$3"
  dialog=$(find_window "$caption")
  if [ -z "$dialog" ]; then
    echo "The window \"$caption\" did not open." >&2
    failed=1
    return
  fi
  frame=$(frame_of "$dialog")
  report "$caption over main" "$frame" "$main_frame"
  xdotool key Escape
  for _ in $(seq 20); do
    xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1 || break
    sleep 0.1
  done
}

check_dialog "Квадратное уравнение" 0 0
check_dialog "About" 3 0
# A second opening, after the program has seen a frame: must be exact too.
check_dialog "Квадратное уравнение" 0 0

# The user's move stands, and a calculator opens over the main window where it now is.
xdotool windowmove "$main" 200 300
sleep 0.5
main_frame=$(frame_of "$main")
read -r mx my _ <<<"$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {x = $NF}
  /Absolute upper-left Y/ {y = $NF} END {print x, y}')"
echo "main window moved to 200,300 by the user: its client area is at $mx,$my"
[ "$mx,$my" = "200,300" ] || failed=1
check_dialog "Квадратное уравнение" 0 0

# Each correction is a visible jump: only a window whose frame was guessed wrong may need one.
echo "corrections after the frame was reported:"
grep 'talvane.centring\|corrected by\|was moved' "$work/talvane.log" | sed 's/^/  /' || echo "  none"

exit "$failed"
