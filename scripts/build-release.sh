#!/usr/bin/env bash
# Installs what building and running need, where missing, and builds the release preset (the program and talvane-cli) in
# build/release. Quiet when all is well; the whole configure output when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --run
if ! configure=$(cmake --preset release 2>&1); then
  printf '%s\n' "$configure" >&2
  exit 1
fi
cmake --build --preset release -j "${TALVANE_JOBS:-$(nproc)}"
