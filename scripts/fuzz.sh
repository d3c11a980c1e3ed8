#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs them.
#
#   scripts/fuzz.sh --ci                      replay every target's corpus, then fuzz each for
#                                             20 s, as many at a time as half the cores
#                                             (two at least); fail on any finding
#   scripts/fuzz.sh [--time S] [--jobs N] [TARGET...]
#                                             a campaign: each target (all by default) for S
#                                             seconds (default 600), N at a time (default: the
#                                             number of cores), its new inputs kept between runs
#   scripts/fuzz.sh --list                    the targets
#
# The build goes to build/fuzz (TALVANE_FUZZ_BUILD_DIR to change it); there, corpus/TARGET holds
# what campaigns have found, findings/TARGET the inputs that broke a property or crashed, and
# logs/TARGET.log the fuzzer's output. The seeds are fuzz/corpus/TARGET in the source tree.
# shellcheck disable=SC2317 # the functions run through each()
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build_dir=${TALVANE_FUZZ_BUILD_DIR:-$source_dir/build/fuzz}

# target, longest input in bytes. The parser gets texts of tens of kilobytes; the formatter one
# double or a decimal tie; an exercise its operands raw (8 bytes each) or as lines of a form;
# the command line a few batch lines.
targets=(
  "parse_magnitude 65536"
  "format 11"
  "exercise 2048"
  "exact 2048"
  "cli_line 4096"
)

mode=campaign
seconds=600
jobs=$(nproc)
chosen=()
while [ $# -gt 0 ]; do
  case "$1" in
    --ci) mode=ci; seconds=20; jobs=$(( $(nproc) / 2 > 2 ? $(nproc) / 2 : 2 )) ;;
    --time) seconds=$2; shift ;;
    --jobs) jobs=$2; shift ;;
    --list) for t in "${targets[@]}"; do echo "${t%% *}"; done; exit 0 ;;
    -h|--help) sed -n '2,/^set /{/^# shellcheck/d;/^#/p}' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option $1 (see --help)" >&2; exit 2 ;;
    *) chosen+=("$1") ;;
  esac
  shift
done

selected=()
for t in "${targets[@]}"; do
  name=${t%% *}
  if [ ${#chosen[@]} -eq 0 ] || printf '%s\n' "${chosen[@]}" | grep -qx "$name"; then
    selected+=("$t")
  fi
done
for name in "${chosen[@]}"; do
  printf '%s\n' "${targets[@]}" | grep -q "^$name " || { echo "no fuzz target $name" >&2; exit 2; }
done

scripts/install-deps.sh
echo "== fuzz: build ($build_dir)"
cmake --preset fuzz -B "$build_dir" >/dev/null
cmake --build "$build_dir" --target fuzzers -j "$(nproc)" >/dev/null

if [ "$mode" = ci ]; then
  # A fresh working corpus: CI judges the committed seeds and this run, nothing left over.
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
else
  work=$build_dir/corpus
fi
findings=$build_dir/findings
logs=$build_dir/logs
mkdir -p "$logs"
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

binary() { echo "$build_dir/fuzz/$1_fuzz"; }

# The options of a target's runs, into the array `options`.
set_options() { # name, longest input
  local name=$1 longest=$2
  options=(-max_len="$longest" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1)
  if [ -f "fuzz/$name.dict" ]; then
    options+=(-dict="$source_dir/fuzz/$name.dict")
  fi
}

# Each committed seed once, on its own: a seed that fails is a finding that came back.
replay() {
  local name=$1 longest=$2
  local seeds=("fuzz/corpus/$name"/*) options
  set_options "$name" "$longest"
  if ! "$(binary "$name")" "${options[@]}" "${seeds[@]}" \
      >"$logs/$name.replay.log" 2>&1; then
    echo "$name: a seed fails; see $logs/$name.replay.log" >&2
    grep '^Running: ' "$logs/$name.replay.log" | tail -1 >&2
    grep -m 3 -E '^\*\*\* property broken|ERROR: |runtime error' "$logs/$name.replay.log" >&2 || true
    return 1
  fi
  echo "$name: ${#seeds[@]} seeds pass"
}

fuzz() {
  local name=$1 longest=$2
  mkdir -p "$work/$name" "$findings/$name"
  local rc=0 options
  set_options "$name" "$longest"
  "$(binary "$name")" "${options[@]}" -max_total_time="$seconds" \
    -artifact_prefix="$findings/$name/" "$work/$name" "fuzz/corpus/$name" \
    >"$logs/$name.log" 2>&1 || rc=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$name.log" | tail -1)
  if [ "$rc" -eq 0 ]; then
    echo "$name: ${runs:-?} executions in ${seconds} s, no findings"
    return 0
  fi
  echo "$name: FINDING (exit code $rc) after ${runs:-?} executions; see $logs/$name.log" >&2
  grep -m 3 -E '^\*\*\* property broken|ERROR: |runtime error' "$logs/$name.log" >&2 || true
  local artifact
  sed -n 's/.*Test unit written to //p' "$logs/$name.log" | while read -r artifact; do
    echo "  reproduce: $(binary "$name") $artifact" >&2
    echo "  minimise:  $(binary "$name") -minimize_crash=1 -runs=100000 $artifact" >&2
  done
  echo "  once fixed, add the input to fuzz/corpus/$name/ so that every CI run replays it" >&2
  return 1
}

# Runs "$@" for every selected target, at most $jobs at a time; fails if any failed.
each() {
  local status=$work/.status.$1 failed=0 t
  mkdir -p "$work"
  : >"$status"
  for t in "${selected[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
      wait -n || true
    done
    # shellcheck disable=SC2086 # a target's line is its name and its longest input
    ( "$@" $t || echo "${t%% *}" >>"$status" ) &
  done
  wait
  [ -s "$status" ] && failed=1
  rm -f "$status"
  return $failed
}

status=0
if [ "$mode" = ci ]; then
  echo "== fuzz: replay the seed corpora"
  each replay || status=1
fi
echo "== fuzz: ${seconds} s per target, $jobs at a time"
each fuzz || status=1
if [ $status -ne 0 ]; then
  echo "== fuzz: FAILED" >&2
else
  echo "== fuzz: passed"
fi
exit $status
