#!/usr/bin/env bash
# The installer as a user runs it, on a fresh Wine prefix with an X display of its own (Xvfb):
# a silent install, the installed program started from its folder on Qt's windows platform, its
# main window's caption and client area checked and the window closed, then a silent uninstall
# that leaves nothing behind; then the same install and uninstall for the current user alone.
#
#   check-installer.sh INSTALLER PROBE WORK_DIR BUILT_PROGRAM
set -euo pipefail
installer=$1
probe=$2
work=$3
built=$4
here=$(cd "$(dirname "$0")" && pwd)
wine=${TALVANE_WINE:-/usr/lib/wine/wine64}
wineserver=${TALVANE_WINESERVER:-/usr/lib/wine/wineserver}

if [ ! -f "$installer" ] || [ "$installer" -ot "$built" ]; then
  echo "FAIL: $installer is missing or older than $built;" \
    "run cpack in the build folder first (scripts/windows.sh does)"
  exit 1
fi

rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX=$work/prefix
export WINEDEBUG=-all
# The prefix's fonts alone (cmake/wine-prefix.sh): none of the machine's reach Wine's GDI.
export FONTCONFIG_FILE=$here/../../cmake/wine-fonts.conf
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The installed program finds everything in its own folder: nothing of the build's reaches it.
unset WINEPATH
for name in $(compgen -e); do
  case $name in
    WINEQT_*) unset "$name" ;;
  esac
done

xvfb=
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
}
trap cleanup EXIT

# A screen of our own (TALVANE_TEST_DISPLAYS keeps it within a range of display numbers).
. "$here/../../scripts/xvfb.sh"
start_xvfb "$work" || { echo "FAIL: no X screen"; exit 1; }
xvfb=$XVFB_PID
echo "X display $DISPLAY"

"$here/../../cmake/wine-prefix.sh" "$WINEPREFIX" x11
echo "Wine prefix $WINEPREFIX"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$wine" "$installer" /S
"$wineserver" -w
folder="$WINEPREFIX/drive_c/Program Files/Talvane"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Talvane.lnk"
for file in Talvane.exe talvane-cli.exe guide.html LICENSE.txt THIRD-PARTY.txt Uninstall.exe \
  Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll imageformats/qico.dll \
  translations/qtbase_ru.qm fonts/ms_sans_serif.ttf fonts/LinBiolinum_R.otf; do
  [ -f "$folder/$file" ] || fail "not installed: $file"
done
[ -f "$shortcut" ] || fail "no Start-menu entry: $shortcut"
if ! "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvane' \
  /v UninstallString 2>/dev/null | grep -q 'Uninstall.exe'; then
  fail "the uninstaller is not registered"
fi
echo "Installed into $folder"

# The size "Apps and features" shows: the folder's, in KiB, give or take each file's rounding.
estimated=$("$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvane' \
  /v EstimatedSize 2>/dev/null | sed -n 's/.*REG_DWORD[[:space:]]*0x\([0-9a-fA-F]*\).*/\1/p' | tr -d '\r')
if [ -z "$estimated" ]; then
  fail "no EstimatedSize"
else
  estimated=$((16#$estimated))
  files=$(find "$folder" -type f | wc -l)
  bytes=$(find "$folder" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
  if [ $((estimated * 1024 + files * 1024)) -lt "$bytes" ] ||
    [ $((estimated * 1024 - files * 1024)) -gt "$bytes" ]; then
    fail "EstimatedSize $estimated KiB, but the folder holds $bytes bytes in $files files"
  fi
fi

if [ -f "$folder/Talvane.exe" ]; then
  # The main window: its caption, and 196 x 9 dialog units of the classic face (the program's
  # own ms_sans_serif.ttf, base units 6 x 13) below the menu bar, 294 x 15 pixels. In Qt the
  # menu bar is part of the client area: one line of text and its margins.
  (cd "$folder" && exec "$wine" 'C:\Program Files\Talvane\Talvane.exe') &
  program=$!
  if "$wine" "$probe" "Zorvik  Version 3.0" 294 30 40; then
    wait "$program" || fail "Talvane.exe ended with status $?"
  else
    fail "the main window (above)"
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
  fi
fi

"$wine" 'C:\Program Files\Talvane\Uninstall.exe' /S /AllUsers
"$wineserver" -w
[ ! -e "$folder" ] || fail "left behind: $(cd "$folder" && find . | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "left behind: the Start-menu entry"
if "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvane' \
  >/dev/null 2>&1; then
  fail "left behind: the uninstaller's registry key"
fi
# Nor anything the uninstaller made for itself in %TEMP% (a copy of itself in ~nsu*.tmp).
leftovers=$(find "$WINEPREFIX/drive_c/users" -maxdepth 5 -name '~nsu*.tmp' 2>/dev/null || true)
[ -z "$leftovers" ] || fail "left behind in %TEMP%: $leftovers"
echo "Uninstalled"

# For the current user alone: into AppData\Local\Programs, which the uninstaller removes
# again, since the install made it.
programs=$(find "$WINEPREFIX/drive_c/users" -mindepth 3 -maxdepth 3 -path '*/AppData/Local' | head -n 1)/Programs
[ ! -e "$programs" ] || fail "the fresh prefix already has $programs"
"$wine" "$installer" /S /CurrentUser
"$wineserver" -w
[ -f "$programs/Talvane/Talvane.exe" ] || fail "not installed for the current user: $programs/Talvane"
[ -f "$programs/Talvane/Uninstall.exe" ] && "$wine" "$programs/Talvane/Uninstall.exe" /S /CurrentUser
"$wineserver" -w
[ ! -e "$programs" ] || fail "left behind: $(find "$programs" | tr '\n' ' ')"
leftovers=$(find "$WINEPREFIX/drive_c/users" -maxdepth 5 -name '~nsu*.tmp' 2>/dev/null || true)
[ -z "$leftovers" ] || fail "left behind in %TEMP%: $leftovers"
echo "Installed and uninstalled for the current user"

[ "$failures" -eq 0 ]
