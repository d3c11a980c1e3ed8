#!/usr/bin/env bash
# The AT-SPI checks of the program: a private D-Bus session with the accessibility bus, a private
# X screen, and a script of this folder driving the program through them.
#
#   tests/atspi/run.sh answer_spoken.py PROGRAM
#   tests/atspi/run.sh graph_described.py PROGRAM
#   tests/atspi/run.sh orca_speaks.py PROGRAM TALVANE-CLI     (with Orca on the same buses)
#
# scripts/install-deps.sh installs what it needs. Where something is missing it says what and
# fails: a screen reader's view of the program is never passed unchecked.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
script=$1
shift
launcher=/usr/libexec/at-spi-bus-launcher
# Debian's own interpreter, for which python3-pyatspi is built.
python=/usr/bin/python3

if [ "${TALVANE_ATSPI_SESSION:-}" != 1 ]; then
  missing=()
  tools=(dbus-run-session dbus-send Xvfb xdotool "$launcher" "$python")
  [ "$script" = orca_speaks.py ] && tools+=(orca)
  for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  if [ ${#missing[@]} -eq 0 ] && ! "$python" -c 'import pyatspi' 2>/dev/null; then
    missing+=(pyatspi)
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    echo "FAILED: cannot check the program through AT-SPI: missing ${missing[*]}" \
         "(Debian packages dbus, dbus-bin, xvfb, xdotool, at-spi2-core, python3-pyatspi, orca;" \
         "scripts/install-deps.sh installs them)" >&2
    exit 1
  fi
  TALVANE_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$script" "$@"
fi

# Inside the private session bus.
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime
# The program's journal and settings stay in the test's own folders.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A screen of our own (TALVANE_TEST_DISPLAYS keeps it within a range of display numbers).
. "$here/../../scripts/xvfb.sh"
start_xvfb "$work" || { echo "FAILED: no X screen" >&2; exit 1; }
pids+=("$XVFB_PID")

# The accessibility bus; it publishes its address on the session bus and on the X screen.
"$launcher" --launch-immediately 2>"$work/launcher.log" &
pids+=($!)
registered() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 100); do
  registered && break
  sleep 0.1
done
if ! registered; then
  echo "FAILED: the AT-SPI bus launcher did not come up" >&2
  cat "$work/launcher.log" >&2
  exit 1
fi

# Within the test's own time limit (TALVANE_ATSPI_SECONDS, as ctest gives it), so that the
# script's own clean-up still runs.
timeout "${TALVANE_ATSPI_SECONDS:-150}" "$python" "$here/$script" "$@"
