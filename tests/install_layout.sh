#!/usr/bin/env bash
# Installs (stripped, as the README says) into a scratch prefix whose path has a
# space in it and starts the installed launcher on a virtual display: it must
# create the per-user play folder with the music in it, and the game must write
# its ranking file there. A player's own TVDEMO.WAV there is never replaced.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
prefix="$scratch/my games/prefix"
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
icons=()
for size in 16 22 24 32 48 64 128 256; do icons+=("share/icons/hicolor/${size}x${size}/apps/kelevan.png"); done
for f in games/kelevan libexec/kelevan/kelevan libexec/kelevan/kelevan-message share/games/kelevan/TVDEMO.WAV \
         share/applications/jp.kelevan.Kelevan.desktop share/metainfo/jp.kelevan.Kelevan.metainfo.xml \
         share/man/man6/kelevan.6.gz "${icons[@]}"; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
entry=$prefix/share/applications/jp.kelevan.Kelevan.desktop
# Quoted, as the desktop entry rules want a path with a space.
grep -qx "Exec=\"$prefix/games/kelevan\"" "$entry" && grep -qx "Exec=\"$prefix/games/kelevan\" --double" "$entry" \
  || { echo "the desktop entry does not start the installed launcher:"; grep Exec "$entry"; exit 1; }
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi

play="$scratch/data/kelevan"
# start: runs the installed launcher until the game has written its ranking file.
start() {
  rm -f "$play/TOVEK.TXT"
  XDG_DATA_HOME="$scratch/data" "$prefix/games/kelevan" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 1 150); do
    [ -s "$play/TOVEK.TXT" ] && break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}
start
cmp -s "$play/TVDEMO.WAV" "$prefix/share/games/kelevan/TVDEMO.WAV" || { echo "no music in the play folder"; exit 1; }
[ "$(stat -c %s "$play/TOVEK.TXT" 2>/dev/null)" = 99 ] || { echo "no ranking file in the play folder"; exit 1; }
# A copy of the game's own music becomes a link again; the player's own stays.
cp --remove-destination "$prefix/share/games/kelevan/TVDEMO.WAV" "$play/TVDEMO.WAV"
start
[ -L "$play/TVDEMO.WAV" ] || { echo "the game's own music was not linked again"; exit 1; }
rm "$play/TVDEMO.WAV"
printf 'RIFF my own jingle' >"$play/TVDEMO.WAV"
start
[ "$(cat "$play/TVDEMO.WAV")" = "RIFF my own jingle" ] || { echo "the player's own TVDEMO.WAV was replaced"; exit 1; }
echo "installed and started in $play"
