#!/usr/bin/env bash
# Measures how long Talvane takes from launch until its main window is on the screen, and how
# much memory it holds then, on a virtual X display without a window manager.
#
#   bench/startup.sh [path/to/Talvane] [runs]
#
# Needs xvfb and xdotool (apt-get install xvfb xdotool). Build the program first, e.g. with the
# release preset.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/app/Talvane}
runs=${2:-10}
display=:97

Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 0.5
export DISPLAY=$display XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

for ((i = 1; i <= runs; i++)); do
  start=$(date +%s%N)
  "$program" >/dev/null 2>&1 &
  pid=$!
  # Poll briskly: xdotool's own --sync waits half a second between looks.
  until xdotool search --onlyvisible --name '^Zorvik  Version 3.0$' >/dev/null 2>&1; do
    sleep 0.002
  done
  shown=$(date +%s%N)
  sleep 0.2
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  printf 'run %2d: window shown after %5.1f ms, resident %6d KiB\n' "$i" \
    "$(awk -v ns=$((shown - start)) 'BEGIN { print ns / 1e6 }')" "$rss"
done
