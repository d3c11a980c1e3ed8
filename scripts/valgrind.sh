#!/usr/bin/env bash
# Runs the program's dialogs under valgrind's memcheck: builds Release (with debug information for
# the stacks) and runs each GUI test program, which opens the real main window and calculators on
# Qt's offscreen platform and types, clicks, answers and closes them, as one session under
# memcheck. Reports the errors whose stacks pass through the program's own sources; the noise of
# Qt, fontconfig, xcb and D-Bus is suppressed by tests/valgrind.supp. Not part of CI: it takes
# several minutes.
#
#   scripts/valgrind.sh [PROGRAM...]     PROGRAM relative to the build folder, by default all of
#                                        tests/calculators_tests tests/app/app_tests tests/platform_tests
#
# The build goes to build/valgrind (TALVANE_VALGRIND_BUILD_DIR to change it), the logs to its
# valgrind/ folder. Exit status 1 when an error touches the program's sources or a program fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build_dir=${TALVANE_VALGRIND_BUILD_DIR:-$source_dir/build/valgrind}

programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  programs=(tests/calculators_tests tests/app/app_tests tests/platform_tests)
fi

# Only this script needs valgrind, so it is installed here rather than for every build.
scripts/install-deps.sh valgrind

echo "== valgrind: build ($build_dir)"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-g \
  -DTALVANE_BUILD_TESTS=ON -DTALVANE_BUILD_BENCHMARKS=OFF >/dev/null
targets=()
for program in "${programs[@]}"; do
  targets+=("$(basename "$program")")
done
cmake --build "$build_dir" --target "${targets[@]}" -j "$(nproc)" >/dev/null

logs=$build_dir/valgrind
mkdir -p "$logs"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# Prints the error records of a memcheck log whose stacks have a frame in the program's sources
# (valgrind writes full paths with --fullpath-after=); the tests' own frames count as ours too.
our_errors() {
  awk -v ours="($source_dir/" '
    /^==[0-9]+== *$/ { if (record != "" && mine) print record; record = ""; mine = 0; next }
    /^==[0-9]+== / { line = $0; sub(/^==[0-9]+== /, "", line); record = record line "\n"
                     if (index(line, ours) > 0) mine = 1; next }
    END { if (record != "" && mine) print record }
  ' "$1"
}

status=0
for program in "${programs[@]}"; do
  name=$(basename "$program")
  log=$logs/$name.log
  echo "== valgrind: $program"
  rc=0
  (cd "$build_dir/$(dirname "$program")" &&
    valgrind --tool=memcheck --error-exitcode=99 --suppressions="$source_dir/tests/valgrind.supp" \
      --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
      --num-callers=40 --fullpath-after= --gen-suppressions=all --log-file="$log" \
      "./$name" >"$logs/$name.out" 2>&1) || rc=$?
  summary=$(grep -h 'ERROR SUMMARY' "$log" | tail -1 | sed 's/^==[0-9]*== //')
  echo "   $summary"
  ours=$(our_errors "$log")
  if [ -n "$ours" ]; then
    echo "   errors in the program's own frames:"
    printf '%s\n' "$ours" | sed 's/^/   | /'
    status=1
  fi
  if [ $rc -ne 0 ] && [ $rc -ne 99 ]; then
    echo "   the program failed (exit status $rc); see $logs/$name.out"
    status=1
  elif [ $rc -eq 99 ] && [ -z "$ours" ]; then
    echo "   errors outside the program's frames only: see $log (suppressions to add are in it)"
  fi
  echo "   log: $log"
done
[ $status -eq 0 ] && echo "== valgrind: no errors in the program's frames" ||
  echo "== valgrind: FAILED" >&2
exit $status
