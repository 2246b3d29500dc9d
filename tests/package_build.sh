#!/usr/bin/env bash
# Builds the Debian package from the built tree with CPack, checks its name,
# control fields and contents, and unpacks it into a scratch root for the
# package tests that follow. It is built under umask 002 and without
# SOURCE_DATE_EPOCH, so that what the package holds is seen not to follow the
# builder's settings: every folder 0755, every time stamp the release date's.
# Usage: package_build.sh <build dir> <output dir> <version> <release date>
set -euo pipefail
build=$1 out=$2 version=$3 released=$4
rm -rf "$out"
mkdir -p "$out"
umask 002
unset SOURCE_DATE_EPOCH
if ! (cd "$build" && cpack -G DEB -B "$out") >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"; exit 1
fi
deb=$out/kelevan_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no package $deb:"; ls "$out"; exit 1; }
ln -sfn "$(basename "$deb")" "$out/kelevan.deb"

fail=0
problem() { echo "$*"; fail=1; }

# Depends: what the libraries need (dpkg-shlibdeps) and what the game loads by
# name at run time; Recommends: what it runs without.
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6multimedia6 libicu fonts-ipafont-gothic fonts-ipafont-mincho \
         'fonts-liberation | fonts-liberation2'; do
  grep -q "\(^\|, \)$p" <<<"$depends" || problem "Depends lacks $p: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for p in qt6-translations-l10n qt6-wayland; do
  grep -q "\(^\|, \)$p" <<<"$recommends" || problem "Recommends lacks $p: $recommends"
  if grep -q "\(^\|, \)$p" <<<"$depends"; then problem "$p is in Depends: $depends"; fi
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || problem "not in the games section"

members=$(ar tv "$deb" | awk '$1 != "rw-r--r--" {print $1, $NF}')
[ -z "$members" ] || problem "package members not 0644: $members"
dpkg-deb -c "$deb" >"$out/contents"
modes=$(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" {print $1, $6}' "$out/contents")
[ -z "$modes" ] || problem "folders not 0755: $modes"
stamps=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | awk '{print $4, $5}' | sort -u)
[ "$stamps" = "$released 12:00:00" ] || problem "time stamps other than the release date's: $stamps"
outside=$(awk '{print $6}' "$out/contents" | grep -v '^\./usr/' || true)
[ -z "$outside" ] || problem "files outside /usr: $outside"
root=$out/root
dpkg-deb -x "$deb" "$root"
for f in usr/games/kelevan usr/libexec/kelevan/kelevan usr/libexec/kelevan/kelevan-message \
         usr/share/games/kelevan/TVDEMO.WAV usr/share/applications/jp.kelevan.Kelevan.desktop \
         usr/share/metainfo/jp.kelevan.Kelevan.metainfo.xml usr/share/man/man6/kelevan.6.gz \
         usr/share/doc/kelevan/copyright usr/share/doc/kelevan/changelog.gz; do
  [ -e "$root/$f" ] || problem "not in the package: /$f"
done
[ -x "$root/usr/games/kelevan" ] || problem "the launcher is not executable"
compgen -G "$root/usr/share/icons/hicolor/*/apps/kelevan.png" >/dev/null || problem "no kelevan icon in hicolor"

# The desktop entry and its action start the installed launcher.
entry=$root/usr/share/applications/jp.kelevan.Kelevan.desktop
grep -qx 'Exec=/usr/games/kelevan' "$entry" || problem "the desktop entry does not start /usr/games/kelevan"
grep -qx 'Exec=/usr/games/kelevan --double' "$entry" || problem "no double-size action"

# Stripped, and small: the game with its pictures, not its debugging data.
game=$root/usr/libexec/kelevan/kelevan
for program in "$game" "$root/usr/libexec/kelevan/kelevan-message"; do
  if readelf -S "$program" | grep -qE '\.(symtab|debug_info|comment)'; then
    problem "$(basename "$program") is not stripped of its symbols, debugging data and .comment"
  fi
done
size=$(stat -c %s "$game")
((size < 1000000)) || problem "the game is $size bytes"

((fail == 0)) || exit 1
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, the game $size bytes"
