#!/usr/bin/env bash
# Installs what is missing, builds Talvane (Release) and makes its Debian package,
# build/release/talvane_<version>_<arch>.deb; checks it with lintian where that is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if ! configure=$(cmake --preset release 2>&1); then
  printf '%s\n' "$configure" >&2
  exit 1
fi
cmake --build --preset release -j "$(nproc)"
(cd build/release && cpack -G DEB)
deb=$(ls -t build/release/talvane_*.deb | head -n 1)
if command -v lintian >/dev/null; then
  lintian "$deb"
fi
echo "$deb"
