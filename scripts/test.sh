#!/usr/bin/env bash
# Installs what is missing, checks the formatting, runs the fuzz targets for a bounded time,
# builds the tests (Debug, then with AddressSanitizer and UndefinedBehaviorSanitizer, then the
# number core for a processor with fused multiply-add) and runs the whole suite on Qt's
# offscreen platform. Before the suites it builds the Debian package and inspects it, and follows
# the recipe for a new calculator in a scratch copy (scripts/check-recipe.sh).
#
#   scripts/test.sh [-j N]    N jobs for building and testing (default: every processor)
#
# With TALVANE_TEST_DRY_RUN=1 it prints each command instead of running it (a test reads that
# to see that every preset it names is configured, built and tested).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -j) [ $# -ge 2 ] || { echo "test.sh: -j needs a number" >&2; exit 2; }; jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    *) echo "usage: scripts/test.sh [-j N]" >&2; exit 2 ;;
  esac
done
case "$jobs" in
  ''|*[!0-9]*|0) echo "test.sh: -j takes a whole number from 1 up, not '$jobs'" >&2; exit 2 ;;
esac
run() {
  if [ "${TALVANE_TEST_DRY_RUN:-}" = 1 ]; then
    echo "+ $*"
  else
    "$@"
  fi
}

run scripts/install-deps.sh lintian
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

echo "== format"
run scripts/check-format.sh

presets=(dev asan)
# A build that may fuse multiply-adds shows any grouping that only -ffp-contract=off keeps.
if /lib64/ld-linux-x86-64.so.2 --help 2>/dev/null | grep -q 'x86-64-v3 (supported'; then
  presets+=(fma)
else
  echo "== fma: skipped, this processor does not run x86-64-v3 code"
fi

echo "== fuzz"
run scripts/fuzz.sh --ci

echo "== package"
run env TALVANE_JOBS="$jobs" scripts/package.sh
# The package just made: package.sh names it on its last line.
# (In a dry run, or where package.sh made none, the name it would have, which check-package.sh
# then reports missing.)
deb=$(ls -t build/release/talvane_*.deb 2>/dev/null | head -n 1 || true)
run scripts/check-package.sh "${deb:-build/release/talvane_$(sed -n 's/^project(Talvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)_amd64.deb}"

echo "== recipe"
# A sixth calculator added as the recipe in docs/maintaining.md says, in a scratch copy, built and tested.
run scripts/check-recipe.sh -j "$jobs"

# The suites last, so that ctest's summary closes the run.
for preset in "${presets[@]}"; do
  echo "== $preset"
  if [ "${TALVANE_TEST_DRY_RUN:-}" = 1 ]; then
    run cmake --preset "$preset"
  else
    cmake --preset "$preset" >/dev/null
  fi
  run cmake --build --preset "$preset" -j "$jobs"
  run ctest --preset "$preset" -j "$jobs"
done
