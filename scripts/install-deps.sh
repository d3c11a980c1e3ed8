#!/usr/bin/env bash
# Installs what building and running Talvane needs on Debian 12 and, unless --run is given, what
# testing it needs too; only what is missing: apt-get as root, through sudo otherwise. A script
# that needs more for itself (the screenshots, valgrind) names those packages as arguments.
#
#   scripts/install-deps.sh [--run] [PACKAGE...]
set -euo pipefail

# Building and running: scripts/run.sh and the release build install only these.
run_packages=(
  build-essential cmake      # compiler and build system
  libgmp-dev                 # the exact answers: GMP with its C++ interface (gmpxx)
  qt6-base-dev               # Qt Widgets, Qt Test and the offscreen and xcb platforms
  libmpfr-dev                # x to the power y, correctly rounded (MPFR, on GMP)
  fonts-wine                 # the classic bitmap dialog face, for exact dialog metrics
  fonts-linuxlibertine       # its scalable stand-in (Linux Biolinum) on screens that scale
  fonts-dejavu-core          # the last resort: a scalable sans face with Cyrillic
  qt6-translations-l10n      # Qt's own texts in Russian: context menus, Qt's dialogs
  qt6-wayland                # a Wayland desktop without XWayland
)

# Testing: scripts/test.sh installs these as well.
test_packages=(
  libgtest-dev libbenchmark-dev
  clang-format               # the formatting check of the test command
  desktop-file-utils appstream  # the packaging tests validate the desktop entry and the metainfo
  python3-minimal            # the icon generator, which a packaging test runs again
  clang libclang-rt-14-dev llvm  # the fuzz targets: clang, its libFuzzer runtime, the symboliser
  weston xwayland xdotool    # the Wayland smoke test
  qt6-base-private-dev       # the widget tests switch accessibility on, as a screen reader does
  dbus dbus-bin at-spi2-core python3-pyatspi  # the AT-SPI tests: their own session and AT-SPI buses
  orca                       # the screen reader itself, its speech written to its debug log
  xvfb openbox x11-apps      # a virtual screen (AT-SPI, menu keys) and a real window manager
  dbus-x11                   # dbus-launch: the check that the program starts no session bus on X
  git                        # the recipe check copies the tracked files into its scratch tree
)

packages=("${run_packages[@]}")
if [ "${1:-}" = --run ]; then
  shift
else
  packages+=("${test_packages[@]}")
fi
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "Missing packages: ${missing[*]}; run this script as root or install sudo." >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
