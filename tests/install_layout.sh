#!/usr/bin/env bash
# Installs (stripped, as the README says) into a scratch prefix and starts the
# installed launcher on a virtual display: it must create the per-user play
# folder with the music in it, and the game must write its ranking file there.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" --strip >/dev/null
icons=()
for size in 16 22 24 32 48 64 128 256; do icons+=("share/icons/hicolor/${size}x${size}/apps/kelevan.png"); done
for f in games/kelevan libexec/kelevan/kelevan libexec/kelevan/kelevan-message share/games/kelevan/TVDEMO.WAV \
         share/applications/jp.kelevan.Kelevan.desktop share/metainfo/jp.kelevan.Kelevan.metainfo.xml \
         share/man/man6/kelevan.6.gz "${icons[@]}"; do
  [ -e "$scratch/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
grep -qx "Exec=$scratch/prefix/games/kelevan" "$scratch/prefix/share/applications/jp.kelevan.Kelevan.desktop" \
  || { echo "the desktop entry does not start the installed launcher"; exit 1; }

XDG_DATA_HOME="$scratch/data" "$scratch/prefix/games/kelevan" >/dev/null 2>&1 &
pid=$!
play="$scratch/data/kelevan"
for _ in $(seq 1 150); do
  [ -s "$play/TOVEK.TXT" ] && break
  sleep 0.1
done
cmp -s "$play/TVDEMO.WAV" "$scratch/prefix/share/games/kelevan/TVDEMO.WAV" || { echo "no music in the play folder"; exit 1; }
[ "$(stat -c %s "$play/TOVEK.TXT" 2>/dev/null)" = 99 ] || { echo "no ranking file in the play folder"; exit 1; }
echo "installed and started in $play"
