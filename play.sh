#!/usr/bin/env bash
# Builds the game when needed and starts it in the per-user play folder, where
# the ranking file TOVEK.TXT and the music TVDEMO.WAV live under their bare names.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh" "$root/build"

play_dir=${XDG_DATA_HOME:-$HOME/.local/share}/kelevan
mkdir -p "$play_dir"
if [ -f "$root/assets/TVDEMO.WAV" ] && ! cmp -s "$root/assets/TVDEMO.WAV" "$play_dir/TVDEMO.WAV"; then
  cp "$root/assets/TVDEMO.WAV" "$play_dir/TVDEMO.WAV"
fi
cd "$play_dir"
exec "$root/build/kelevan"
