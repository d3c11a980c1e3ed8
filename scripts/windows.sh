#!/usr/bin/env bash
# The Windows build, made and tested on Linux: installs the mingw-w64 cross compilers, Wine and
# NSIS, builds Qt for 64-bit Windows from Debian's own Qt source (once: the result is kept in a
# cache outside the work tree), cross-builds Talvane.exe, talvane-cli.exe and the test suite
# (preset `windows`), runs the suite under Wine on Qt's offscreen platform and writes the
# installer build/windows/Talvane-<version>-win64-setup.exe.
#
#   scripts/windows.sh [--qt-only]
#
# TALVANE_CACHE   where the Windows Qt and its source are kept (default ~/.cache/talvane)
# TALVANE_JOBS    parallel jobs (default: the number of processors, at most 8 for Qt, 6 else)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

qt_only=0
case "${1:-}" in
  --qt-only) qt_only=1 ;;
  "") ;;
  *)
    echo "usage: scripts/windows.sh [--qt-only]" >&2
    exit 2
    ;;
esac

started=$SECONDS
stage() {
  local elapsed=$((SECONDS - started))
  printf '== windows: %s (%d:%02d)\n' "$1" $((elapsed / 60)) $((elapsed % 60))
}

cpus=$(nproc)
jobs=${TALVANE_JOBS:-$cpus}
qt_jobs=$((jobs < 8 ? jobs : 8))
jobs=$((jobs < 6 ? jobs : 6))

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

# When another apt or dpkg holds the lock, apt-get waits for it, and tries again a little later.
apt_get() {
  local attempt
  for attempt in 1 2 3 4 5; do
    if "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=120 "$@" </dev/null; then
      return 0
    fi
    echo "apt-get $1 failed (attempt $attempt of 5)" >&2
    sleep 20
  done
  return 1
}

stage "packages"
scripts/install-deps.sh \
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 \
  wine64 fonts-wine nsis xvfb locales \
  dpkg-dev ninja-build patch perl xz-utils

# Qt's source comes from Debian's archive, which needs a deb-src entry for the suites the system
# already uses.
sources=/etc/apt/sources.list.d/talvane-deb-src.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  stage "adding the deb-src entry $sources"
  "${as_root[@]}" tee "$sources" >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  apt_get update -qq
fi

# The Windows Qt is the same release as the build machine's Qt, whose moc, uic and rcc it uses.
cache=${TALVANE_CACHE:-$HOME/.cache/talvane}
mkdir -p "$cache"
exec 9>"$cache/windows.lock"
if ! flock -n 9; then
  echo "Another scripts/windows.sh is using $cache; waiting for it."
  flock 9
fi

debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${debian_version%%+*}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
qt_configure=(
  -release -shared -xplatform win32-g++
  -qt-host-path /usr
  -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
  -no-opengl -no-dbus -no-icu -no-sql-sqlite -no-feature-sql -no-feature-network
  -no-feature-printsupport -no-feature-tabletevent
  -nomake examples -nomake tests
  --
  -GNinja
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
# Fixes of this project's own to Qt's source, applied in name order (see each file's head).
qt_patches=("$root"/packaging/windows/qt-patches/*.patch)
# The key changes with the Qt release, the Debian revision, the configure line, the toolchain
# file's content and the patches, so that a changed recipe builds a new Qt beside the old one;
# where the work tree lies does not matter.
key=$( (
  echo "$debian_version"
  printf '%s\n' "${qt_configure[@]}"
  cat "$toolchain"
  cat "${qt_patches[@]}"
) | sha256sum | cut -c1-12)
qt_prefix=$cache/qt-$qt_version-win64-$key

if [ -f "$qt_prefix/.complete" ]; then
  stage "Qt $qt_version for Windows: cached in $qt_prefix"
else
  source_dir=$cache/src/qt6-base-$debian_version
  if [ ! -f "$source_dir/.complete" ]; then
    stage "fetching Qt's source (qt6-base $debian_version) into $source_dir"
    rm -rf "$source_dir"
    mkdir -p "$source_dir"
    # apt's download sandbox user must be able to write here.
    if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then
      chown _apt "$source_dir"
    fi
    # A deb-src entry that someone else added may not have been read yet.
    if ! (cd "$source_dir" && "${as_root[@]}" apt-get source -qq "qt6-base=$debian_version" </dev/null); then
      apt_get update -qq
      (cd "$source_dir" && apt_get source -qq "qt6-base=$debian_version")
    fi
    touch "$source_dir/.complete"
  fi
  pristine=$(find "$source_dir" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

  build_dir=$cache/qt-build-$key
  log=$cache/qt-$qt_version-win64-$key.log
  # The patches go into a copy of the source made of hard links: patch writes each file it
  # changes anew, so the kept source stays as Debian ships it.
  qt_source=$cache/qt-source-$key
  rm -rf "$build_dir" "$qt_prefix" "$qt_source"
  mkdir -p "$build_dir"
  stage "patching a copy of Qt's source"
  cp -al "$pristine" "$qt_source"
  for patch in "${qt_patches[@]}"; do
    echo "   ${patch#"$root"/}"
    patch -d "$qt_source" -p1 --quiet --forward <"$patch"
  done
  stage "configuring Qt $qt_version for Windows (log: $log)"
  cp "$toolchain" "$qt_prefix.toolchain.cmake"
  if ! (cd "$build_dir" && "$qt_source/configure" -prefix "$qt_prefix" "${qt_configure[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix.toolchain.cmake") >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "Configuring Qt failed; the whole log is $log" >&2
    exit 1
  fi
  stage "building Qt $qt_version for Windows, $qt_jobs jobs (log: $log)"
  # Ninja numbers its steps; a line every few percent shows how far the build has come.
  set +e
  cmake --build "$build_dir" --parallel "$qt_jobs" 2>&1 | tee -a "$log" |
    awk '
      match($0, /^\[[0-9]+\/[0-9]+\]/) {
        split(substr($0, 2, RLENGTH - 2), step, "/")
        percent = int(100 * step[1] / step[2])
        if (percent >= shown + 5 || step[1] == step[2]) {
          shown = percent
          printf "   Qt build: %d of %d steps (%d%%)\n", step[1], step[2], percent
          fflush()
        }
      }'
  status=${PIPESTATUS[0]}
  set -e
  if [ "$status" -ne 0 ]; then
    grep -B 2 -A 20 -m 1 'FAILED:' "$log" >&2 || tail -n 40 "$log" >&2
    echo "Building Qt failed; the whole log is $log" >&2
    exit 1
  fi
  stage "installing Qt into $qt_prefix"
  cmake --install "$build_dir" >>"$log" 2>&1
  touch "$qt_prefix/.complete"
  rm -rf "$build_dir" "$qt_source"
fi

if [ "$qt_only" -eq 1 ]; then
  exit 0
fi

# Talvane for Windows, on that Qt. A build folder made on another Qt is configured afresh.
build=build/windows
export TALVANE_WINDOWS_QT=$qt_prefix
fresh=()
if [ -f "$build/CMakeCache.txt" ] &&
  ! grep -qF "Qt6_DIR:PATH=$qt_prefix/" "$build/CMakeCache.txt"; then
  fresh=(--fresh)
fi
stage "configuring the windows preset"
if ! configure=$(cmake --preset windows "${fresh[@]}" 2>&1); then
  printf '%s\n' "$configure" >&2
  exit 1
fi
stage "building Talvane.exe, talvane-cli.exe and the tests, $jobs jobs"
cmake --build --preset windows -j "$jobs"

stage "making the installer"
(cd "$build" && cpack -G NSIS >cpack.log 2>&1) || {
  cat "$build/cpack.log" >&2
  exit 1
}
installer=$build/Talvane-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")-win64-setup.exe
echo "   $installer ($(du -h "$installer" | cut -f1))"

# The suite last, so that ctest's summary closes the run. Wine's server for the build's prefix
# ends with it, whatever the outcome.
stop_wine() {
  WINEPREFIX=$root/$build/wine/prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
}
trap stop_wine EXIT
stage "the test suite under Wine, $jobs jobs"
# Now and then a program under Wine ends with status 1 before it writes anything (three times
# in some twenty runs of the suite, once in a test's discovery, never reproduced), which says
# nothing of the program. A test fails the leg only when it fails twice; a suite whose discovery
# failed is run once more in whole.
if ! ctest --preset windows -j "$jobs" --repeat until-pass:2; then
  stage "the test suite under Wine again, after a failure"
  ctest --preset windows -j "$jobs" --repeat until-pass:2
fi
