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
  # TALVANE_TEST_DISPLAYS keeps the screen within a range of display numbers.
  . "$(dirname "$0")/../scripts/xvfb.sh"
  work=$(mktemp -d)
  start_xvfb "$work" || exit 1
  xvfb=$XVFB_PID display=$DISPLAY
  trap 'kill $openbox $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
  openbox=
  DISPLAY=$display openbox >/dev/null 2>&1 &
  openbox=$!
  sleep 0.5
  echo "openings_bench on X display $display with openbox, $count openings per calculator"
  DISPLAY=$display QT_QPA_PLATFORM=xcb "$bench" "$count"
else
  echo "openings_bench offscreen (no Xvfb and openbox), $count openings per calculator"
  QT_QPA_PLATFORM=offscreen "$bench" "$count"
fi
