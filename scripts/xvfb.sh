# A private X screen for a script that sources this file:
#
#   . scripts/xvfb.sh
#   start_xvfb WORK [SCREEN]     # SCREEN like 1024x768x24 (the default)
#
# sets DISPLAY and XVFB_PID (the caller stops it), or prints why not and returns 1. Xvfb logs to
# WORK/xvfb.log. By default Xvfb takes the first free display number; where several people
# share a machine, TALVANE_TEST_DISPLAYS=FIRST-LAST keeps every test screen within that range
# (e.g. 200-299), each taking the first free number in it.
start_xvfb() {
  local work=$1 screen=${2:-1024x768x24} first last n
  if [ ! -d /tmp/.X11-unix ] && [ -w /tmp ]; then
    mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix || true
  fi
  if [ -z "${TALVANE_TEST_DISPLAYS:-}" ]; then
    _xvfb_try "$work" "$screen" && return 0
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    return 1
  fi
  if [[ ! "$TALVANE_TEST_DISPLAYS" =~ ^([0-9]+)-([0-9]+)$ ]] ||
     [ "${BASH_REMATCH[1]}" -gt "${BASH_REMATCH[2]}" ]; then
    echo "TALVANE_TEST_DISPLAYS must be FIRST-LAST (e.g. 200-299), not '$TALVANE_TEST_DISPLAYS'" >&2
    return 1
  fi
  first=${BASH_REMATCH[1]} last=${BASH_REMATCH[2]}
  for ((n = first; n <= last; n++)); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    _xvfb_try "$work" "$screen" ":$n" && return 0
  done
  echo "Xvfb found no free display in $TALVANE_TEST_DISPLAYS (TALVANE_TEST_DISPLAYS):" >&2
  cat "$work/xvfb.log" >&2
  return 1
}

# Starts Xvfb on the display given (or the first free one) and waits until it reports that it
# accepts clients; returns 1 if it ends first (the display was taken meanwhile) or takes 10 s.
_xvfb_try() {
  local work=$1 screen=$2
  shift 2
  : >"$work/xvfb.display"
  Xvfb "$@" -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/xvfb.display" \
    2>>"$work/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 100); do
    if [ -s "$work/xvfb.display" ]; then
      DISPLAY=:$(head -n 1 "$work/xvfb.display")
      export DISPLAY
      return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
  return 1
}
