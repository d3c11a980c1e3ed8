#!/bin/sh
# The Wayland smoke test as in a fresh container, where no init system has created
# /tmp/.X11-unix: in a mount namespace of its own with an empty /tmp, so the machine's own /tmp
# and its X servers are not touched. Needs the right to make a mount namespace (root); says so
# and reports itself skipped where it has not.
#
#   tests/wayland/without-x11-unix.sh scripts/wayland-smoke.sh path/to/Talvane
smoke=$1
program=$2
if ! unshare --mount --propagation private true 2>/dev/null; then
  echo "SKIPPED: cannot make a mount namespace of its own here (unshare --mount needs root)"
  exit 77
fi
# The folders the test needs that lie in /tmp itself (a clone or a build there, the runtime
# folder) come back into the empty /tmp, reached through a descriptor of the machine's own.
exec unshare --mount --propagation private sh -c '
  exec 9</tmp || exit 1
  mount -t tmpfs -o mode=1777 talvane-smoke-tmp /tmp || exit 1
  for path in "$0" "$1" "${XDG_RUNTIME_DIR:-}"; do
    case $path in
      /tmp/?*)
        top=${path#/tmp/}
        top=${top%%/*}
        [ -e "/tmp/$top" ] && continue
        mkdir "/tmp/$top" && mount --no-canonicalize --bind "/proc/self/fd/9/$top" "/tmp/$top" || exit 1
        ;;
    esac
  done
  exec 9<&-
  if [ -e /tmp/.X11-unix ]; then echo "FAIL: the private /tmp is not empty"; exit 1; fi
  "$0" "$1" || exit
  [ -d /tmp/.X11-unix ] || { echo "FAIL: /tmp/.X11-unix was not created"; exit 1; }
  mode=$(stat -c %a /tmp/.X11-unix)
  [ "$mode" = 1777 ] || { echo "FAIL: /tmp/.X11-unix has mode $mode, not 1777"; exit 1; }
' "$smoke" "$program"
