#!/usr/bin/env bash
# The memory each opening of a calculator keeps: opens and closes each calculator from its item
# of the main window's menu 10,000 times (or the count given) and prints, per calculator, the
# anonymous resident memory and the allocator's bytes in use and heap at four checkpoints, then
# the growth per opening over the last 30 %.
#
#   bench/openings.sh [count] [path/to/openings_bench]
#
# On a virtual X display (Xvfb with openbox, as a desktop) where xvfb and openbox are installed,
# on Qt's offscreen platform otherwise. Build the benchmarks first, e.g.
#   cmake --preset bench && cmake --build --preset bench -j
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-10000}
bench=${2:-build/bench/bench/openings_bench}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

if command -v Xvfb >/dev/null && command -v openbox >/dev/null; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $openbox $xvfb 2>/dev/null || true' EXIT
  openbox=
  for _ in $(seq 50); do
    DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  DISPLAY=$display openbox >/dev/null 2>&1 &
  openbox=$!
  sleep 0.5
  echo "openings_bench on X display $display with openbox, $count openings per calculator"
  DISPLAY=$display QT_QPA_PLATFORM=xcb "$bench" "$count"
else
  echo "openings_bench offscreen (no Xvfb and openbox), $count openings per calculator"
  QT_QPA_PLATFORM=offscreen "$bench" "$count"
fi
