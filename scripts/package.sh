#!/usr/bin/env bash
# Installs what is missing, builds Talvane (Release) and makes its Debian package,
# build/release/talvane_<version>_<arch>.deb; checks it with lintian where that is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-release.sh
(cd build/release && cpack -G DEB)
deb=$(ls -t build/release/talvane_*.deb | head -n 1)
if command -v lintian >/dev/null; then
  lintian "$deb"
fi
echo "$deb"
