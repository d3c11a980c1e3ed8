#!/usr/bin/env bash
# Makes the screenshots under docs/ that the README and the AppStream metainfo show: builds the
# release program if needed, starts it on a virtual X screen with a plain window manager, works
# the exercises through the menu, mouse and keyboard as a user would, and saves each calculator's
# window whole, frame and caption, and nothing around it.
#
#   scripts/screenshots.sh            # docs/screenshot-quadratic.png, docs/screenshot-working.png,
#                                     # docs/screenshot-system3.png
#   TALVANE_PROGRAM=/path/to/Talvane scripts/screenshots.sh    # a program built elsewhere
#
# The tools it needs (Xvfb, openbox, xdotool, ImageMagick) are installed with apt-get when
# missing, as root or through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh xvfb openbox xdotool imagemagick x11-utils

program=${TALVANE_PROGRAM:-}
if [ -z "$program" ]; then
  scripts/build-release.sh >/dev/null
  program=$PWD/build/release/app/Talvane
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A screen of our own (TALVANE_TEST_DISPLAYS keeps it within a range of display numbers).
. "$(dirname "$0")/xvfb.sh"
start_xvfb "$work" || exit 1
pids+=("$XVFB_PID")
unset WAYLAND_DISPLAY
# Settings and a journal of its own: the pictures show what a new user sees (the working's
# graph shown), and the exercises solved for them stay out of the user's journal.
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work" LANG=C.UTF-8
export XDG_DATA_HOME="$work/data"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

"$program" >"$work/talvane.log" 2>&1 &
pids+=($!)
main=$(timeout 15 xdotool search --sync --onlyvisible --class Talvane | head -n 1)
xdotool windowmove "$main" 10 10
sleep 0.5

# Waits up to five seconds for a window captioned $1 and prints its id; prints nothing when
# none appears.
find_window() {
  timeout 5 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true
}

# Chooses a menu item with the keyboard: Alt enters the menu bar, then $1 steps to the right
# and $2 steps down in the pop-up.
choose() {
  xdotool windowactivate --sync "$main"
  xdotool key alt
  sleep 0.2
  for _ in $(seq "$1"); do xdotool key Right; done
  xdotool key Down
  for _ in $(seq "$2"); do xdotool key Down; done
  xdotool key Return
}

# Clicks the middle of a control given in dialog units (x y width height) in the window $1,
# whose template is $2 x $3 dialog units; the window's client size gives the scale.
click() {
  local window=$1 template_w=$2 template_h=$3 x=$4 y=$5 w=$6 h=$7
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $(((2 * x + w) * WIDTH / (2 * template_w))) \
    $(((2 * y + h) * HEIGHT / (2 * template_h))) click 1
  sleep 0.1
}

# Types $8 over the whole text of the field at $4 $5 $6 $7 (dialog units).
type_into() {
  click "${@:1:7}"
  xdotool key ctrl+a
  xdotool type "$8"
}

# Saves the window $1 as the screen shows it, with the frame and caption the window manager
# draws round it (import's -frame takes the frame window that holds the program's), and nothing
# else.
shoot() {
  sleep 0.5
  import -frame -window "$1" "$work/window.png"
  convert "$work/window.png" +repage -define png:exclude-chunks=date,time "$2"
  echo "Wrote $2"
}

# Saves the part of the screen that holds the windows $1 and $2 with their frames, as $3.
shoot_both() {
  sleep 0.5
  local left=100000 top=100000 right=0 bottom=0 id frame
  for id in "$1" "$2"; do
    # The frame is the window manager's parent of the program's window.
    frame=$(xwininfo -id "$id" -children | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    eval "$(xwininfo -id "$frame" | awk '/Absolute upper-left X/ {print "X=" $4}
      /Absolute upper-left Y/ {print "Y=" $4} /Width:/ {print "W=" $2} /Height:/ {print "H=" $2}')"
    left=$((X < left ? X : left))
    top=$((Y < top ? Y : top))
    right=$((X + W > right ? X + W : right))
    bottom=$((Y + H > bottom ? Y + H : bottom))
  done
  import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" "$work/both.png"
  convert "$work/both.png" +repage -define png:exclude-chunks=date,time "$3"
  echo "Wrote $3"
}

# x^2 - 3x + 2 = 0: A = 1, B = 3 with "--", C = 2; the roots are 2 and 1.
choose 0 0
quadratic=$(find_window "Квадратное уравнение")
[ -n "$quadratic" ] || { echo "The quadratic calculator did not open." >&2; exit 1; }
q=("$quadratic" 222 141)
type_into "${q[@]}" 40 30 50 15 1
click "${q[@]}" 120 50 25 15
type_into "${q[@]}" 40 50 50 15 3
type_into "${q[@]}" 40 70 50 15 2
click "${q[@]}" 165 95 50 35
xdotool windowmove "$quadratic" 50 100
shoot "$quadratic" docs/screenshot-quadratic.png

# The same exercise with its working and its graph beside it (Ctrl+R), both windows in one
# picture.
xdotool windowactivate --sync "$quadratic"
xdotool key ctrl+r
working=$(find_window "Ход решения — Квадратное уравнение")
[ -n "$working" ] || { echo "The working window did not open." >&2; exit 1; }
shoot_both "$quadratic" "$working" docs/screenshot-working.png
scripts/embed-screenshot.py help/guide.html working-screenshot docs/screenshot-working.png
xdotool windowactivate --sync "$quadratic"
xdotool key Escape

# x + y + z = 6, 2x - y + z = 3, x + 2y - z = 2: determinant 7, X = 1, Y = 2, Z = 3.
choose 1 0
system=$(find_window "Матрица с 3-мя неизвестными")
if [ -z "$system" ]; then
  echo "The three-unknown calculator did not open; docs/screenshot-system3.png is left as it is." >&2
  exit 0
fi
s=("$system" 342 141)
# Coefficient a(row, column) lies at x = 25 + 80 (column - 1), y = 45 + 15 (row - 1); its "--"
# 50 dialog units to the right of the field; the constants k at x = 265, their "--" at 315.
coefficient() {
  type_into "${s[@]}" $((25 + 80 * ($2 - 1))) $((45 + 15 * ($1 - 1))) 40 14 "$3"
  [ "${4:-}" = "-" ] && click "${s[@]}" $((75 + 80 * ($2 - 1))) $((45 + 15 * ($1 - 1))) 10 15
  return 0
}
constant() {
  type_into "${s[@]}" 265 $((45 + 15 * ($1 - 1))) 40 14 "$2"
}
coefficient 1 1 1; coefficient 1 2 1; coefficient 1 3 1; constant 1 6
coefficient 2 1 2; coefficient 2 2 1 -; coefficient 2 3 1; constant 2 3
coefficient 3 1 1; coefficient 3 2 2; coefficient 3 3 1 -; constant 3 2
click "${s[@]}" 285 110 50 25
xdotool windowmove "$system" 30 100
shoot "$system" docs/screenshot-system3.png
