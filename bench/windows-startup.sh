#!/usr/bin/env bash
# Talvane.exe's start-up under Wine against the floor, a minimal Qt dialog built with the same
# Qt (bench/StartupFloor.cpp): the time from launch until the window is on the screen and the
# memory the process holds then, the two programs started in turn, on one virtual X display
# (Xvfb, no window manager) and one Wine prefix of their own, on Qt's windows platform.
#
#   bench/windows-startup.sh [runs]
#
# Build first with scripts/windows.sh (build/windows); needs xdotool. Prints each run, the
# medians, and the program's medians over the floor's.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
runs=${1:-10}
build=$root/build/windows
wine=${TALVANE_WINE:-/usr/lib/wine/wine64}
wineserver=${TALVANE_WINESERVER:-/usr/lib/wine/wineserver}
for program in "$build/app/Talvane.exe" "$build/tests/windows/startup_floor.exe"; do
  [ -f "$program" ] || {
    echo "missing $program: build with scripts/windows.sh first" >&2
    exit 1
  }
done

export WINEPREFIX=$build/wine/bench-prefix
export WINEDEBUG=-all
export FONTCONFIG_FILE=$root/cmake/wine-fonts.conf
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The Qt and compiler DLLs, as ctest's emulator finds them.
WINEPATH=$(sed -n 's/^export WINEPATH="\(.*\)"$/\1/p' "$build/wine-run.sh")
export WINEPATH

work=$(mktemp -d)
xvfb=
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb=$!
until grep -q '^[0-9]' "$work/display" 2>/dev/null; do sleep 0.05; done
export DISPLAY=:$(head -n 1 "$work/display")
"$root/cmake/wine-prefix.sh" "$WINEPREFIX" x11
# One Wine server for every run, so that no run pays for starting it.
"$wineserver" -p

# Starts a program, waits for its window, reads its resident memory, ends it. Prints
# "MILLISECONDS KIB".
measure() {
  local program=$1 caption=$2 start shown pid rss
  start=$(date +%s%N)
  (cd "$(dirname "$program")" && exec "$wine" "$program") >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1; do
    sleep 0.002
  done
  shown=$(date +%s%N)
  sleep 0.3
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$(((shown - start) / 1000000)) $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A first run of each, unmeasured: Wine's own start-up and the disk cache.
measure "$build/tests/windows/startup_floor.exe" "Startup floor" >/dev/null
measure "$build/app/Talvane.exe" "Zorvik  Version 3.0" >/dev/null
: >"$work/floor"
: >"$work/talvane"
for ((i = 1; i <= runs; i++)); do
  read -r fms fkib < <(measure "$build/tests/windows/startup_floor.exe" "Startup floor")
  read -r tms tkib < <(measure "$build/app/Talvane.exe" "Zorvik  Version 3.0")
  echo "$fms $fkib" >>"$work/floor"
  echo "$tms $tkib" >>"$work/talvane"
  printf 'run %2d: floor %4d ms %7d KiB   Talvane.exe %4d ms %7d KiB\n' "$i" "$fms" "$fkib" "$tms" "$tkib"
done
floor_ms=$(cut -d' ' -f1 "$work/floor" | median)
floor_kib=$(cut -d' ' -f2 "$work/floor" | median)
talvane_ms=$(cut -d' ' -f1 "$work/talvane" | median)
talvane_kib=$(cut -d' ' -f2 "$work/talvane" | median)
printf 'median: floor %s ms %s KiB; Talvane.exe %s ms %s KiB; ratio %.2f time, %.2f memory\n' \
  "$floor_ms" "$floor_kib" "$talvane_ms" "$talvane_kib" \
  "$(awk -v a="$talvane_ms" -v b="$floor_ms" 'BEGIN { print a / b }')" \
  "$(awk -v a="$talvane_kib" -v b="$floor_kib" 'BEGIN { print a / b }')"
