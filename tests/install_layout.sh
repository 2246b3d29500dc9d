#!/usr/bin/env bash
# Installs into a scratch prefix and starts the installed launcher on a virtual
# display: it must create the per-user play folder with the music in it, and the
# game must write its ranking file there.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
icons=()
for size in 16 22 24 32 48 64 128 256; do icons+=("share/icons/hicolor/${size}x${size}/apps/kelevan.png"); done
for f in bin/kelevan libexec/kelevan/kelevan share/kelevan/TVDEMO.WAV \
         share/applications/kelevan.desktop "${icons[@]}"; do
  [ -e "$scratch/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
grep -qE '^Exec=(.*/)?bin/kelevan$' "$scratch/prefix/share/applications/kelevan.desktop" \
  || { echo "the desktop entry does not start the launcher"; exit 1; }

XDG_DATA_HOME="$scratch/data" "$scratch/prefix/bin/kelevan" >/dev/null 2>&1 &
pid=$!
play="$scratch/data/kelevan"
for _ in $(seq 1 150); do
  [ -s "$play/TOVEK.TXT" ] && break
  sleep 0.1
done
cmp -s "$play/TVDEMO.WAV" "$scratch/prefix/share/kelevan/TVDEMO.WAV" || { echo "no music in the play folder"; exit 1; }
[ "$(stat -c %s "$play/TOVEK.TXT" 2>/dev/null)" = 99 ] || { echo "no ranking file in the play folder"; exit 1; }
echo "installed and started in $play"
