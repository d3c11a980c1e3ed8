#!/usr/bin/env bash
# Makes a private Wine prefix for running what this build made, once; later calls return at
# once. The graphics driver is "null" for programs on Qt's offscreen platform (no display at
# all) or "x11" for the windows platform on an X display. Debian's Wine does not find its own
# fonts, so they are copied into the prefix's font folder.
#
#   wine-prefix.sh PREFIX null|x11
set -euo pipefail
prefix=$1
driver=$2
wine=${TALVANE_WINE:-/usr/lib/wine/wine64}
wineserver=${TALVANE_WINESERVER:-/usr/lib/wine/wineserver}

mkdir -p "$(dirname "$prefix")"
# Tests started in parallel wait here for the one that makes the prefix.
exec 8>"$prefix.lock"
flock 8
if [ -f "$prefix/.talvane-ready" ]; then
  exit 0
fi
rm -rf "$prefix"
export WINEPREFIX=$prefix
export WINEDEBUG=-all
# No Mono or Gecko installer prompts, no menu entries on the build machine's desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ "$driver" = null ]; then
  unset DISPLAY WAYLAND_DISPLAY
fi
"$wine" wineboot --init >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$driver" /f >/dev/null 2>&1
"$wineserver" -w
cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/"
touch "$prefix/.talvane-ready"
