#!/usr/bin/env bash
# The Windows build, made and tested on Linux: installs the mingw-w64 cross compilers, Wine and
# NSIS, builds Qt, GMP and MPFR for 64-bit Windows from Debian's own sources (once: the results
# are kept in a cache outside the work tree), cross-builds Talvane.exe, talvane-cli.exe and the
# test suite (preset `windows`), runs the suite under Wine on Qt's offscreen platform and writes
# the installer build/windows/Talvane-<version>-win64-setup.exe.
#
#   scripts/windows.sh [--qt-only]   (--qt-only: the cached libraries alone, Qt, GMP and MPFR)
#
# TALVANE_CACHE   where the Windows libraries and their sources are kept (default ~/.cache/talvane)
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
  dpkg-dev ninja-build patch perl xz-utils \
  autoconf automake libtool m4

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
# The cache is locked only while something is written into it, and only this shell holds the
# lock: the commands that start others meanwhile (apt, configure, the builds) get `9>&-`, so that
# no compiler, and no server a program leaves behind, keeps it. A finished library (its .complete) is never written again, so reading
# one needs no lock.
cache_lock() {
  exec 9>"$cache/windows.lock"
  if ! flock -n 9; then
    echo "Another scripts/windows.sh is writing into $cache; waiting for it."
    flock 9
  fi
}
cache_unlock() {
  exec 9>&-
}

# Fetches a Debian source package into a folder of the cache, once: fetch_source PACKAGE VERSION
# FOLDER. Run with the cache locked.
fetch_source() {
  local package=$1 version=$2 folder=$3
  [ -f "$folder/.complete" ] && return 0
  stage "fetching the source of $package $version into $folder"
  rm -rf "$folder"
  mkdir -p "$folder"
  # apt's download sandbox user must be able to write here.
  if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then
    chown _apt "$folder"
  fi
  # A deb-src entry that someone else added may not have been read yet.
  if ! (cd "$folder" && "${as_root[@]}" apt-get source -qq "$package=$version" </dev/null 9>&-); then
    apt_get update -qq 9>&-
    (cd "$folder" && apt_get source -qq "$package=$version" 9>&-)
  fi
  touch "$folder/.complete"
}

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

if [ ! -f "$qt_prefix/.complete" ]; then
  cache_lock
fi
# Another run may have finished it while this one waited.
if [ -f "$qt_prefix/.complete" ]; then
  stage "Qt $qt_version for Windows: cached in $qt_prefix"
else
  source_dir=$cache/src/qt6-base-$debian_version
  fetch_source qt6-base "$debian_version" "$source_dir"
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
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix.toolchain.cmake") >"$log" 2>&1 9>&-; then
    tail -n 40 "$log" >&2
    echo "Configuring Qt failed; the whole log is $log" >&2
    exit 1
  fi
  stage "building Qt $qt_version for Windows, $qt_jobs jobs (log: $log)"
  # Ninja numbers its steps; a line every few percent shows how far the build has come.
  set +e
  cmake --build "$build_dir" --parallel "$qt_jobs" 2>&1 9>&- | tee -a "$log" 9>&- |
    awk '
      match($0, /^\[[0-9]+\/[0-9]+\]/) {
        split(substr($0, 2, RLENGTH - 2), step, "/")
        percent = int(100 * step[1] / step[2])
        if (percent >= shown + 5 || step[1] == step[2]) {
          shown = percent
          printf "   Qt build: %d of %d steps (%d%%)\n", step[1], step[2], percent
          fflush()
        }
      }' 9>&-
  status=${PIPESTATUS[0]}
  set -e
  if [ "$status" -ne 0 ]; then
    grep -B 2 -A 20 -m 1 'FAILED:' "$log" >&2 || tail -n 40 "$log" >&2
    echo "Building Qt failed; the whole log is $log" >&2
    exit 1
  fi
  stage "installing Qt into $qt_prefix"
  cmake --install "$build_dir" >>"$log" 2>&1 9>&-
  touch "$qt_prefix/.complete"
  rm -rf "$build_dir" "$qt_source"
fi
cache_unlock

# GMP, with its C++ interface, and MPFR for Windows: the releases of the build machine's own
# libgmp-dev and libmpfr-dev, built from Debian's source packages with Debian's patches (which
# the Debian revision fixes), shared libraries as Qt's are, into one prefix.
gmp_debian=$(dpkg-query -W -f='${Version}' libgmp-dev)
mpfr_debian=$(dpkg-query -W -f='${Version}' libmpfr-dev)
mingw=x86_64-w64-mingw32
numerics_configure=(
  --host=$mingw --build="$(dpkg-architecture -qDEB_BUILD_GNU_TYPE)"
  --enable-shared --disable-static
  CC=$mingw-gcc-posix CXX=$mingw-g++-posix
)
gmp_configure=(--enable-cxx)
# Builds both into $numerics_prefix from the Debian sources in $gmp_pristine and $mpfr_pristine.
build_numerics() {
  local work=$cache/gmp-mpfr-build-$numerics_key
  rm -rf "$work" "$numerics_prefix" || return 1
  mkdir -p "$work/gmp" "$work/mpfr" || return 1
  # Debian's GMP patches change configure.ac (the manual is left out of its source), so its
  # build system is made afresh, as Debian's own build does, in a copy of the source.
  cp -a "$gmp_pristine" "$work/gmp-source" || return 1
  (cd "$work/gmp-source" && autoreconf -fi) 9>&- || return 1
  (cd "$work/gmp" && ../gmp-source/configure --prefix="$numerics_prefix" \
    "${numerics_configure[@]}" "${gmp_configure[@]}" &&
    make -j "$jobs" && make install) 9>&- || return 1
  # MPFR's source is built as it comes, its library alone (not the manual, tests or tuning).
  (cd "$work/mpfr" && "$mpfr_pristine/configure" --prefix="$numerics_prefix" \
    --with-gmp="$numerics_prefix" "${numerics_configure[@]}" &&
    make -j "$jobs" -C src && make -C src install) 9>&- || return 1
  touch "$numerics_prefix/.complete" && rm -rf "$work"
}
# The key follows both releases, the configure lines, the compiler (the C++ interface is built
# on its standard library) and this recipe itself.
numerics_key=$( (
  echo "$gmp_debian" "$mpfr_debian"
  printf '%s\n' "${numerics_configure[@]}" "${gmp_configure[@]}"
  $mingw-g++-posix --version | head -n 1
  declare -f build_numerics
) | sha256sum | cut -c1-12)
gmp_release=${gmp_debian#*:}
mpfr_release=${mpfr_debian#*:}
numerics_prefix=$cache/gmp-${gmp_release%%+*}-mpfr-${mpfr_release%%-*}-win64-$numerics_key

if [ ! -f "$numerics_prefix/.complete" ]; then
  cache_lock
fi
if [ -f "$numerics_prefix/.complete" ]; then
  stage "GMP and MPFR for Windows: cached in $numerics_prefix"
else
  fetch_source gmp "$gmp_debian" "$cache/src/gmp-$gmp_release"
  fetch_source mpfr4 "$mpfr_debian" "$cache/src/mpfr4-$mpfr_release"
  gmp_pristine=$(find "$cache/src/gmp-$gmp_release" -mindepth 1 -maxdepth 1 -type d -name 'gmp-*' | head -n 1)
  mpfr_pristine=$(find "$cache/src/mpfr4-$mpfr_release" -mindepth 1 -maxdepth 1 -type d -name 'mpfr4-*' | head -n 1)
  log=$cache/gmp-mpfr-win64-$numerics_key.log
  stage "building GMP and MPFR for Windows, $jobs jobs (log: $log)"
  if ! build_numerics >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "Building GMP and MPFR failed; the whole log is $log" >&2
    exit 1
  fi
fi
cache_unlock

if [ "$qt_only" -eq 1 ]; then
  exit 0
fi

# Talvane for Windows, on those libraries. A build folder made on others is configured afresh.
build=build/windows
export TALVANE_WINDOWS_QT=$qt_prefix TALVANE_WINDOWS_GMP=$numerics_prefix
fresh=()
if [ -f "$build/CMakeCache.txt" ] &&
  { ! grep -qF "Qt6_DIR:PATH=$qt_prefix/" "$build/CMakeCache.txt" ||
    ! grep -qF "=$numerics_prefix/" "$build/CMakeCache.txt"; }; then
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
