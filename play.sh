#!/usr/bin/env bash
# Builds the game when needed and starts it in the per-user play folder
# (~/.local/share/kelevan), where the ranking file TOVEK.TXT and the music
# TVDEMO.WAV live under their bare names.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh" --play "$root/build"
echo "ケレヴァン: starting"
KELEVAN_BINARY="$root/build/kelevan" KELEVAN_WAVE="$root/assets/TVDEMO.WAV" \
  exec "$root/build/tools/desktop/kelevan" "$@"
