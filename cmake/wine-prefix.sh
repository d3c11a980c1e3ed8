#!/usr/bin/env bash
# Makes a private Wine prefix for running what this build made, once; later calls return at
# once. The graphics driver is "null" for programs on Qt's offscreen platform (no display at
# all) or "x11" for the windows platform on an X display.
#
# Fonts: Debian's Wine does not find its own, so they are copied into the prefix's font folder:
# its .ttf files for Qt's offscreen platform, which reads that folder itself (ms_sans_serif.ttf
# among them, the classic dialog face), and, for Wine's GDI, which leaves out such bitmap-only
# .ttf files, the classic face as Windows has it: sserife.fon, MS Sans Serif at 96 dpi, which
# GDI takes from the registry's font list. The machine's own fonts are kept out: every Wine
# process of the build reads wine-fonts.conf beside this script, a font configuration without
# a font folder.
#
# A desktop's prefix may have a screen resolution of its own (--dpi, 96 by default) and the
# Russian locale (--russian), with the Cyrillic MS Sans Serif a Russian Windows has
# (sserifer.fon). The locale is the environment's, set in every process of the prefix: the
# prefix's .talvane-locale holds it, for the shell to read.
#
#   wine-prefix.sh PREFIX null|x11 [--dpi DPI] [--russian]
set -euo pipefail
prefix=$1
driver=$2
shift 2
dpi=96
russian=0
while [ $# -gt 0 ]; do
  case $1 in
    --dpi)
      dpi=$2
      shift 2
      ;;
    --russian)
      russian=1
      shift
      ;;
    *)
      echo "wine-prefix.sh: unknown option $1" >&2
      exit 2
      ;;
  esac
done
wine=${TALVANE_WINE:-/usr/lib/wine/wine64}
wineserver=${TALVANE_WINESERVER:-/usr/lib/wine/wineserver}

mkdir -p "$(dirname "$prefix")"
# Tests started in parallel wait here for the one that makes the prefix.
exec 8>"$prefix.lock"
flock 8
# A prefix made by another version of this recipe is made afresh.
here=$(cd "$(dirname "$0")" && pwd)
recipe=$(cat "$here/wine-prefix.sh" "$here/wine-fonts.conf" | sha256sum | cut -c1-16)
recipe="$recipe $driver $dpi $russian"
if [ "$(cat "$prefix/.talvane-ready" 2>/dev/null)" = "$recipe" ]; then
  exit 0
fi
rm -rf "$prefix"
export WINEPREFIX=$prefix
export WINEDEBUG=-all
export FONTCONFIG_FILE=$here/wine-fonts.conf
# No Mono or Gecko installer prompts, no menu entries on the build machine's desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ "$driver" = null ]; then
  unset DISPLAY WAYLAND_DISPLAY
fi
# Wine takes its locale from the C library's: where the machine has no Russian locale, one is
# compiled beside the prefix.
: >"$prefix.locale.sh"
classic_face=sserife.fon
if [ "$russian" -eq 1 ]; then
  classic_face=sserifer.fon
  if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8'; then
    mkdir -p "$prefix.locales"
    localedef -i ru_RU -f UTF-8 "$prefix.locales/ru_RU.UTF-8"
    echo "export LOCPATH=$prefix.locales" >>"$prefix.locale.sh"
  fi
  echo "export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8" >>"$prefix.locale.sh"
fi
# shellcheck source=/dev/null
. "$prefix.locale.sh" 2>/dev/null
"$wine" wineboot --init >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$driver" /f >/dev/null 2>&1
for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
  "$wine" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
done
"$wineserver" -w
cp /usr/share/wine/fonts/*.ttf "/usr/share/wine/fonts/$classic_face" "$prefix/drive_c/windows/Fonts/"
# Wine names the file by the locale's code page (sserifer.fon for Cyrillic).
"$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
  /v 'MS Sans Serif' /d "$classic_face" /f >/dev/null 2>&1
"$wineserver" -w
cp "$prefix.locale.sh" "$prefix/.talvane-locale"
echo "$recipe" >"$prefix/.talvane-ready"
