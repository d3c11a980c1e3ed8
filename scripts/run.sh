#!/usr/bin/env bash
# Installs what building and running need (not the test tools: scripts/test.sh installs those),
# builds Talvane (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-release.sh
# The toolkit wants a private runtime folder, which a root shell or a bare session may lack.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=/run/user/$(id -u)
  if [ ! -d "$XDG_RUNTIME_DIR" ] || [ ! -O "$XDG_RUNTIME_DIR" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
  fi
  export XDG_RUNTIME_DIR
fi
exec build/release/app/Talvane "$@"
