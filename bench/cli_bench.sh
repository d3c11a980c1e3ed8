#!/usr/bin/env bash
# Throughput of talvane-cli's batch mode, and its CPU time per exercise beside qalc's.
#
#   bench/cli_bench.sh [path/to/talvane-cli] [lines per kind] [qalc sample]
#
# For every exercise that `talvane-cli --exercises` lists it generates a file of random exercises
# (1,000,000 lines by default) within each operand's bounds, solves it with
# `talvane-cli --batch FILE >/dev/null` pinned to one core, and reports the time per exercise and
# the lines per second. Then, for each exercise that bench/qalc.forms writes in qalc's syntax, it
# solves a sample of the same exercises (200 by default) with qalc in one process reading them
# all from standard input, and compares the CPU time (user + system) per exercise.
#
# qalc (Debian package qalc) is used only by this benchmark: the script installs it with
# apt-get when it is missing. Build talvane-cli in Release first, for example
#   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release && cmake --build build/release
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/release/cli/talvane-cli}
lines=${2:-1000000}
sample=${3:-200}
core=0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Random operands inside each operand's bounds, with both signs where it takes a sign; a fixed
# seed, so that every run solves the same exercises. An exercise comes as a line of
# `talvane-cli --exercises`: its name, then NAME:LOWEST..HIGHEST for each operand.
generate() {
  python3 - "$1" "$2" "$3" <<'PY'
import random, sys
exercise, count, path = sys.argv[1].split(), int(sys.argv[2]), sys.argv[3]
r = random.Random(20260101)
bounds = []
for operand in exercise[1:]:
    lowest, highest = operand.split(":", 1)[1].split("..")
    bounds.append((float(lowest) < 0, float(highest)))
def operand(signed, bound):
    bound = int(bound)
    m = r.randint(0, bound) if r.random() < 0.5 else round(r.uniform(0, bound), r.randint(0, 3))
    return ("-" if signed and r.random() < 0.5 else "") + str(m)
with open(path, "w") as out:
    for _ in range(count):
        out.write(" ".join([exercise[0]] + [operand(*b) for b in bounds]) + "\n")
PY
}

# CPU seconds (user + system) and wall seconds of a command, from GNU time; the command's own
# output is thrown away.
measure() {
  /usr/bin/time -f '%U %S %e' -o "$work/time" "$@" >/dev/null
  awk '{ printf "%.3f %.3f\n", $1 + $2, $3 }' "$work/time"
}

# The exercises that qalc is compared on (bench/qalc.forms), by name.
qalc_forms=$(grep -v '^#' bench/qalc.forms)
has_qalc_form() { printf '%s\n' "$qalc_forms" | awk -v k="$1" '$1 == k { found = 1 } END { exit !found }'; }

echo "talvane-cli: $($cli --version), $lines lines per kind, on core $core"
printf '%-10s %12s %18s %14s\n' kind "wall s" "CPU ns/exercise" "lines/s"
while read -r exercise; do
  kind=${exercise%% *}
  generate "$exercise" "$lines" "$work/$kind.txt"
  read -r cpu wall < <(measure taskset -c "$core" "$cli" --batch "$work/$kind.txt")
  awk -v k="$kind" -v w="$wall" -v c="$cpu" -v n="$lines" \
    'BEGIN { printf "%-10s %12.3f %18.0f %14.0f\n", k, w, c / n * 1e9, n / w }'
  has_qalc_form "$kind" || rm -f "$work/$kind.txt"
done < <("$cli" --exercises)

# The same exercises for qalc: its own syntax, one per line, all in one process.
if ! command -v qalc >/dev/null; then
  echo "Installing qalc for this benchmark only"
  if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends qalc </dev/null >/dev/null
fi
# Each program's start-up is measured with an empty input and taken off, so that both columns
# are the cost of the exercises themselves.
read -r qalc_idle _ < <(measure taskset -c "$core" qalc -t -c0 </dev/null)
read -r cli_idle _ < <(measure taskset -c "$core" "$cli" --batch /dev/null)
while read -r kind form; do
  [ -f "$work/$kind.txt" ] || continue
  head -n "$sample" "$work/$kind.txt" >"$work/sample.txt"
  python3 - "$form" "$work/sample.txt" >"$work/qalc.txt" <<'PY'
import re, sys
form, path = sys.argv[1], sys.argv[2]
for line in open(path):
    operands = line.split()[1:]
    print(re.sub(r"\$(\d+)", lambda m: operands[int(m.group(1)) - 1], form))
PY
  read -r qalc_cpu _ < <(measure taskset -c "$core" qalc -t -c0 <"$work/qalc.txt")
  read -r cli_cpu _ < <(measure taskset -c "$core" "$cli" --batch "$work/$kind.txt")
  awk -v k="$kind" -v qc="$qalc_cpu" -v qi="$qalc_idle" -v s="$sample" -v cc="$cli_cpu" -v ci="$cli_idle" -v n="$lines" 'BEGIN {
    q = (qc - qi) / s; c = (cc - ci) / n
    pad = sprintf("%" (length(k) + 19) "s", "")
    printf "\n%s CPU per exercise: qalc %.1f us (%d exercises, %.3f s, start-up %.3f s)\n", k, q * 1e6, s, qc, qi
    printf "%stalvane-cli %.3f us (%d exercises, %.3f s)\n", pad, c * 1e6, n, cc
    printf "%sratio %.0f (goal: at least 100)\n", pad, q / c
  }'
done <<<"$qalc_forms"
