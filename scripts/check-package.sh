#!/usr/bin/env bash
# Inspects a Debian package of Talvane as a user's system would take it: its Depends, its files,
# both languages of talvane-cli's manual page, that the desktop entry's Exec= starts the program,
# that every compressed file is reproducible (gzip -n: no name, no time stamp), and lintian.
#
#   scripts/check-package.sh build/release/talvane_VERSION_ARCH.deb
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: scripts/check-package.sh PACKAGE.deb" >&2; exit 2; }
deb=$1
[ -f "$deb" ] || { echo "check-package: no file $deb" >&2; exit 2; }

failures=0
fail() {
  echo "check-package: $*" >&2
  failures=$((failures + 1))
}

# What no library dependency names: the faces of the classic look and Qt's Russian texts; and
# the Qt libraries the program links, which dpkg-shlibdeps finds.
depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-wine fonts-linuxlibertine fonts-dejavu-core qt6-translations-l10n \
               libqt6widgets6 libqt6gui6 libqt6core6; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = talvane ] || fail "the package is not called talvane"

# Every file, none missing and none left over; links as links.
listing=$(dpkg-deb -c "$deb" | awk '{ name = $6; sub(/^\./, "", name); if ($1 ~ /^l/) name = name " -> " $8; if ($1 !~ /^d/) print name }' | sort)
expected=(
  "/usr/bin/Talvane"
  "/usr/bin/talvane -> Talvane"
  "/usr/bin/talvane-cli"
  "/usr/share/applications/io.github.talvane.Talvane.desktop"
  "/usr/share/doc/talvane/changelog.gz"
  "/usr/share/doc/talvane/copyright"
  "/usr/share/icons/hicolor/scalable/apps/io.github.talvane.Talvane.svg"
  "/usr/share/man/man1/Talvane.1.gz"
  "/usr/share/man/man1/talvane-cli.1.gz"
  "/usr/share/man/man1/talvane.1.gz -> Talvane.1.gz"
  "/usr/share/man/ru/man1/Talvane.1.gz"
  "/usr/share/man/ru/man1/talvane-cli.1.gz"
  "/usr/share/man/ru/man1/talvane.1.gz -> Talvane.1.gz"
  "/usr/share/metainfo/io.github.talvane.Talvane.metainfo.xml"
  "/usr/share/talvane/guide.html"
)
for size in 16 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/io.github.talvane.Talvane.png")
done
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$listing" != "$wanted" ]; then
  fail "the files are not the expected ones (- missing, + left over):"
  diff <(printf '%s\n' "$wanted") <(printf '%s\n' "$listing") | grep '^[<>]' |
    sed 's/^</  -/; s/^>/  +/' >&2 || true
fi

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"

# The Russian page where man looks for Russian, the English one where it looks by default.
page_has() {
  local page=$1 heading=$2
  [ -f "$page" ] && gzip -dc "$page" | grep -qx -- "$heading"
}
page_has "$tree/usr/share/man/ru/man1/talvane-cli.1.gz" ".SH УПРАЖНЕНИЯ" ||
  fail "share/man/ru/man1/talvane-cli.1.gz is not the Russian page"
page_has "$tree/usr/share/man/man1/talvane-cli.1.gz" ".SH EXERCISES" ||
  fail "share/man/man1/talvane-cli.1.gz is not the English page"
page_has "$tree/usr/share/man/ru/man1/Talvane.1.gz" ".SH ИМЯ" ||
  fail "share/man/ru/man1/Talvane.1.gz is not the Russian page"
page_has "$tree/usr/share/man/man1/Talvane.1.gz" ".SH NAME" ||
  fail "share/man/man1/Talvane.1.gz is not the English page"

# gzip -n: the header's time stamp is zero and it carries no file name (flag bit 3).
while IFS= read -r -d '' compressed; do
  header=$(od -An -tu1 -N8 "$compressed" | tr -s ' ')
  read -r _ _ _ flags t0 t1 t2 t3 <<<"$header"
  if [ $((flags & 8)) -ne 0 ] || [ "$t0$t1$t2$t3" != 0000 ]; then
    fail "${compressed#"$tree"} keeps a name or a time stamp (gzip without -n)"
  fi
done < <(find "$tree" -name '*.gz' -type f -print0)

# The desktop entry's command is the installed program, and it runs.
desktop=$tree/usr/share/applications/io.github.talvane.Talvane.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -n 1)
command=${exec_line%% *}
if [ -z "$command" ] || [ ! -x "$tree/usr/bin/$command" ]; then
  fail "Exec=$exec_line names no program of the package's usr/bin"
else
  version=$(dpkg-deb -f "$deb" Version)
  if ! out=$(QT_QPA_PLATFORM=offscreen "$tree/usr/bin/$command" --version 2>&1); then
    fail "Exec=$exec_line: $command --version fails: $out"
  elif ! grep -q "${version%%-*}" <<<"$out"; then
    fail "Exec=$exec_line: $command --version says \"$out\", not $version"
  fi
fi

# lintian's errors and warnings fail; its notes are for reading.
if ! command -v lintian >/dev/null; then
  fail "lintian is not installed (scripts/install-deps.sh lintian)"
elif ! findings=$(lintian --fail-on error,warning "$deb" 2>&1); then
  fail "lintian: $findings"
fi

if [ $failures -ne 0 ]; then
  echo "check-package: $deb: $failures failures" >&2
  exit 1
fi
echo "check-package: $deb: Depends, files, manual pages, gzip -n, Exec= and lintian pass"
