#!/usr/bin/env bash
# Start-up with a journal of 10,000 entries in the user's data folder, beside start-up without
# one: the journal is read the first time it is needed, so the two should not differ. Also
# "Ответ" with the journal watching, beside it without, from the exchange benchmark.
#
#   bench/journal.sh [build folder] [runs]
#
# Needs what bench/startup.sh needs; build the bench preset first
# (cmake --preset bench && cmake --build --preset bench).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
runs=${2:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/empty" "$work/full/talvane"
# Ten thousand entries, the quadratic calculator's, numbered so that none repeats.
for ((i = 1; i <= 10000; i++)); do
  printf 'quadratic %d -3 2\n# 2027-01-01T14:05:07Z\tX1 = 2\tX2 = 1\n' "$i"
done >"$work/full/talvane/journal.txt"
echo "journal: $(wc -l <"$work/full/talvane/journal.txt") lines, $(du -k "$work/full/talvane/journal.txt" | cut -f1) KiB"

for data in empty full; do
  echo "== start-up, data folder: $data"
  XDG_DATA_HOME=$work/$data XDG_CONFIG_HOME=$work/config bench/startup.sh "$build/app/Talvane" "$runs"
done
# Nothing was read or written: the file is as it was made.
test "$(wc -l <"$work/full/talvane/journal.txt")" -eq 20000

echo '== the journal: reading 10,000 entries, an entry'"'"'s lines, an append'
"$build/bench/journal_bench"

echo '== "Ответ" without and with the journal'
"$build/bench/exchange_bench" --benchmark_filter='System4AnswerClick' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true
