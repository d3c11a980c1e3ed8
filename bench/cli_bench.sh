#!/usr/bin/env bash
# Throughput of talvane-cli's batch mode, and its CPU time per exercise beside qalc's.
#
#   bench/cli_bench.sh [path/to/talvane-cli] [lines per kind] [qalc sample]
#
# For every exercise kind it generates a file of random exercises (1,000,000 lines by default),
# solves it with `talvane-cli --batch FILE >/dev/null` pinned to one core, and reports the time
# per exercise and the lines per second. Then it solves the same quadratic equations, a sample
# of them (200 by default), with qalc in one process reading them all from standard input, and
# compares the CPU time (user + system) per exercise.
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

# Random operands inside each calculator's bounds, with both signs; a fixed seed, so that every
# run solves the same exercises.
generate() {
  python3 - "$1" "$2" "$3" <<'PY'
import random, sys
kind, count, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
r = random.Random(20260101)
def signed(bound):
    m = r.randint(0, bound) if r.random() < 0.5 else round(r.uniform(0, bound), r.randint(0, 3))
    return ("-" if r.random() < 0.5 else "") + str(m)
operands = {"quadratic": (3, 9999999), "power": (2, 999999), "root": (2, 999999),
            "system3": (12, 999999), "system4": (20, 999999)}[kind]
with open(path, "w") as out:
    for _ in range(count):
        words = [signed(operands[1]) for _ in range(operands[0])]
        if kind == "power":
            words[1] = signed(30)  # exponents that mostly stay finite
        if kind == "root":
            words[0] = words[0].lstrip("-")  # M has no sign
            words[1] = signed(20)
        out.write(kind + " " + " ".join(words) + "\n")
PY
}

# CPU seconds (user + system) and wall seconds of a command, from GNU time; the command's own
# output is thrown away.
measure() {
  /usr/bin/time -f '%U %S %e' -o "$work/time" "$@" >/dev/null
  awk '{ printf "%.3f %.3f\n", $1 + $2, $3 }' "$work/time"
}

echo "talvane-cli: $($cli --version), $lines lines per kind, on core $core"
printf '%-10s %12s %18s %14s\n' kind "wall s" "CPU ns/exercise" "lines/s"
for kind in quadratic power root system3 system4; do
  generate "$kind" "$lines" "$work/$kind.txt"
  read -r cpu wall < <(measure taskset -c "$core" "$cli" --batch "$work/$kind.txt")
  awk -v k="$kind" -v w="$wall" -v c="$cpu" -v n="$lines" \
    'BEGIN { printf "%-10s %12.3f %18.0f %14.0f\n", k, w, c / n * 1e9, n / w }'
  [ "$kind" = quadratic ] || rm -f "$work/$kind.txt"
done

# The same equations for qalc: its own syntax, one per line, all in one process.
if ! command -v qalc >/dev/null; then
  echo "Installing qalc for this benchmark only"
  if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends qalc </dev/null >/dev/null
fi
head -n "$sample" "$work/quadratic.txt" >"$work/sample.txt"
awk '{ printf "solve((%s)*x^2 + (%s)*x + (%s) = 0)\n", $2, $3, $4 }' "$work/sample.txt" >"$work/qalc.txt"

# Each program's start-up is measured with an empty input and taken off, so that both columns
# are the cost of the exercises themselves.
read -r qalc_cpu _ < <(measure taskset -c "$core" qalc -t -c0 <"$work/qalc.txt")
read -r qalc_idle _ < <(measure taskset -c "$core" qalc -t -c0 </dev/null)
read -r cli_cpu _ < <(measure taskset -c "$core" "$cli" --batch "$work/quadratic.txt")
read -r cli_idle _ < <(measure taskset -c "$core" "$cli" --batch /dev/null)
awk -v qc="$qalc_cpu" -v qi="$qalc_idle" -v s="$sample" -v cc="$cli_cpu" -v ci="$cli_idle" -v n="$lines" 'BEGIN {
  q = (qc - qi) / s; c = (cc - ci) / n
  printf "\nquadratic CPU per exercise: qalc %.1f us (%d equations, %.3f s, start-up %.3f s)\n", q * 1e6, s, qc, qi
  printf "                            talvane-cli %.3f us (%d equations, %.3f s)\n", c * 1e6, n, cc
  printf "                            ratio %.0f (goal: at least 100)\n", q / c
}'
