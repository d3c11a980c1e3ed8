#!/usr/bin/env bash
# The AT-SPI check of the program: a private D-Bus session with the accessibility bus, a private
# X screen, and tests/atspi/answer_spoken.py driving the program through them.
#
#   tests/atspi/run.sh PROGRAM [SCRIPT]    # SCRIPT: answer_spoken.py unless named
#
# scripts/install-deps.sh installs what it needs. Where something is missing it says what and
# fails: a screen reader's view of the program is never passed unchecked.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$1
launcher=/usr/libexec/at-spi-bus-launcher
# Debian's own interpreter, for which python3-pyatspi is built.
python=/usr/bin/python3

if [ "${TALVANE_ATSPI_SESSION:-}" != 1 ]; then
  missing=()
  for tool in dbus-run-session dbus-send Xvfb xdotool "$launcher" "$python"; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  if [ ${#missing[@]} -eq 0 ] && ! "$python" -c 'import pyatspi' 2>/dev/null; then
    missing+=(pyatspi)
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    echo "FAILED: cannot check the program through AT-SPI: missing ${missing[*]}" \
         "(Debian packages dbus, dbus-bin, xvfb, xdotool, at-spi2-core, python3-pyatspi;" \
         "scripts/install-deps.sh installs them)" >&2
    exit 1
  fi
  TALVANE_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$@"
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

# A screen of our own: Xvfb picks a free display and reports it. Its socket folder is created as
# X creates it where it is missing.
if [ ! -d /tmp/.X11-unix ] && [ -w /tmp ]; then
  mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix || true
fi
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "FAILED: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=:$(head -n1 "$work/display")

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

timeout 90 "$python" "$here/${2:-answer_spoken.py}" "$program"
