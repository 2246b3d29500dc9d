#!/usr/bin/env bash
# Starts the real game on a virtual X display in an empty folder: the opening demo
# runs, the title screen appears with its caption, and its End button ends the
# game cleanly. The ranking file must then exist with the default 99 bytes.
set -euo pipefail
. "$(dirname "$0")/windows.sh"
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

run() {
  "$game" >"$work/game.log" 2>&1 &
  pid=$!
  # The demo lasts about five seconds; allow for a slow machine.
  if ! title=$(await_window 'ケレヴァン オープニング' 150 "$pid"); then
    if kill -0 "$pid" 2>/dev/null; then
      echo "no title screen within 15 seconds"; kill "$pid"
    else
      echo "the game ended before the title screen"
    fi
    cat "$work/game.log"; return 1
  fi
  click_end "$title"
  if ! await_end "$pid" 50; then
    echo "End did not end the game"; kill "$pid"; return 1
  fi
  wait "$pid" || { echo "the game exited with an error"; cat "$work/game.log"; return 1; }
  size=$(stat -c %s TOVEK.TXT)
  [ "$size" -eq 99 ] || { echo "TOVEK.TXT has $size bytes"; return 1; }
  echo "title screen shown and ended cleanly"
}
run
