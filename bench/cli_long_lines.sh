#!/usr/bin/env bash
# talvane-cli's batch reader on long lines: the same input read from a file and through a pipe
# (`cat FILE |`, which hands a line over in reads of at most 64 KiB), so that a search for the
# line end that went back to the start of the line on every read would show as a pipe far
# slower than the file.
#
#   bench/cli_long_lines.sh [path/to/talvane-cli] [megabytes]
#
# Three inputs of the megabytes given (200 by default): exercises of the longest line the batch
# takes (1 MiB of blanks before the last operand), lines too long (4 MiB each, skipped), and one
# single line of them all (skipped too). Build talvane-cli in Release first (cmake --preset release).
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/release/cli/talvane-cli}
megabytes=${2:-200}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The first exercise talvane-cli lists, every operand 1, and the blanks before the last one.
python3 - "$megabytes" "$work" "$("$cli" --exercises | head -n 1)" <<'PY'
import sys
megabytes, work, exercise = int(sys.argv[1]), sys.argv[2], sys.argv[3].split()
words = [exercise[0]] + ["1"] * (len(exercise) - 1)
head, last = " ".join(words[:-1]), words[-1]
longest = head + " " * ((1 << 20) - len(head) - len(last)) + last
assert len(longest) == 1 << 20
with open(f"{work}/longest.txt", "w") as out:
    for _ in range(megabytes):
        out.write(longest + "\n")
with open(f"{work}/too-long.txt", "w") as out:
    for _ in range(megabytes // 4):
        out.write("x" * (4 << 20) + "\n")
with open(f"{work}/one-line.txt", "w") as out:
    out.write("x" * (megabytes << 20) + "\n")
PY

wall() { # prints the wall seconds of "$@", its output thrown away
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null || true
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }'
}

echo "talvane-cli: $($cli --version), $megabytes MB per input"
printf '%-22s %10s %10s %8s\n' input "file s" "pipe s" ratio
for input in longest too-long one-line; do
  file=$(wall "$cli" --batch "$work/$input.txt")
  pipe=$(wall sh -c "cat '$work/$input.txt' | '$cli' --batch")
  printf '%-22s %10s %10s %8s\n' "$input.txt" "$file" "$pipe" \
    "$(awk -v f="$file" -v p="$pipe" 'BEGIN { printf "%.2f", p / f }')"
done
