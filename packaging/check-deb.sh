#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks what it holds: the program, its menu
# entry, its icons, its metadata, its manual page and its copyright in their places,
# dependencies that dpkg-shlibdeps computed from the binary, and what it recommends.
# Usage: check-deb.sh BUILD_DIR OUT_DIR APPID
set -euo pipefail
build=$1
out=$2
appid=$3

rm -rf "$out"
mkdir -p "$out"
if ! cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  exit 1
fi
debs=("$out"/rumona_*.deb)
[[ -f ${debs[0]} ]] || { echo "cpack made no rumona_*.deb"; cat "$out/cpack.log"; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb")"

failed=0
fail() { echo "FAIL: $*"; failed=1; }

listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/rumona \
            "./usr/share/applications/$appid.desktop" \
            "./usr/share/metainfo/$appid.metainfo.xml" \
            ./usr/share/icons/hicolor/32x32/apps/rumona.png \
            ./usr/share/icons/hicolor/64x64/apps/rumona.png \
            ./usr/share/icons/hicolor/128x128/apps/rumona.png \
            ./usr/share/doc/rumona/copyright \
            ./usr/share/man/man6/rumona.6.gz \
            ./usr/share/locale/en/LC_MESSAGES/rumona.mo; do
  grep -qxF "$path" <<<"$listing" || fail "the package lacks $path"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# What the binary links, each with the least version its symbols need: found, not written down.
# Since Debian 13 the Qt packages carry the suffix t64 of the 64-bit time_t rebuild.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ ", $depends" == *", $library (>= "* || ", $depends" == *", ${library}t64 (>= "* ]] ||
    fail "Depends lacks $library with a version"
done
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the section is not games"
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
# Without Qt's Wayland plugin the game would fall back to XWayland in a Wayland session.
[[ ", $recommends," == *", qt6-wayland,"* ]] || fail "Recommends lacks qt6-wayland"

root=$out/root
dpkg-deb -x "$deb" "$root"
for size in 32 64 128; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/rumona.png
  [[ -f $icon ]] || continue
  kind=$(file -b "$icon")
  [[ $kind == "PNG image data, $size x $size, "* ]] || fail "the ${size}x${size} icon is $kind"
done
kind=$(file -b "$root/usr/bin/rumona")
[[ $kind == ELF*executable* || $kind == ELF*shared\ object* ]] || fail "usr/bin/rumona is $kind"
desktop-file-validate "$root/usr/share/applications/$appid.desktop" || fail "the installed menu entry is not valid"
grep -qx "Icon=rumona" "$root/usr/share/applications/$appid.desktop" || fail "the menu entry names another icon"
grep -qx "Exec=rumona" "$root/usr/share/applications/$appid.desktop" || fail "the menu entry starts another program"
appstreamcli validate --no-net "$root/usr/share/metainfo/$appid.metainfo.xml" >/dev/null ||
  fail "the installed metadata is not valid"
# On X11 a desktop shell ties the window to its menu entry by the window's class.
grep -qx "StartupWMClass=rumona" "$root/usr/share/applications/$appid.desktop" ||
  fail "the menu entry names another window class"
manpage=$root/usr/share/man/man6/rumona.6.gz
if [[ -f $manpage ]]; then
  warnings=$(gzip -dc "$manpage" | groff -man -Tutf8 -ww -z 2>&1)
  [[ -z $warnings ]] || fail "the manual page does not format cleanly: $warnings"
  gzip -dc "$manpage" | grep -q '^\.TH RUMONA 6 ' || fail "the manual page is not in section 6"
fi

if [[ $failed -ne 0 ]]; then
  echo "package contents:"
  dpkg-deb -c "$deb"
  exit 1
fi
echo "the package holds the program, its menu entry, icons, metadata, manual page and copyright"
