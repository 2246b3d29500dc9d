#!/usr/bin/env bash
# Starts the real game on a virtual X display in an empty folder: the opening demo
# runs, the title screen appears with its caption, and its End button ends the
# game cleanly. The ranking file must then exist with the default 99 bytes.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

run() {
  "$game" >"$work/game.log" 2>&1 &
  pid=$!
  # The demo lasts about five seconds; allow for a slow machine.
  title=""
  for _ in $(seq 1 150); do
    title=$(xdotool search --onlyvisible --name 'ケレヴァン オープニング' 2>/dev/null | head -n1 || true)
    [ -n "$title" ] && break
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "the game ended before the title screen"; cat "$work/game.log"; return 1
    fi
    sleep 0.1
  done
  if [ -z "$title" ]; then
    echo "no title screen within 15 seconds"; kill "$pid"; cat "$work/game.log"; return 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$title")"
  # The End button: 4440,2640 735x375 twips in the client area, below the menu bar.
  menu=$(( HEIGHT - 3270 / 15 ))
  xdotool mousemove --window "$title" $(( (4440 + 735 / 2) / 15 )) $(( menu + (2640 + 375 / 2) / 15 )) click 1
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "End did not end the game"; kill "$pid"; return 1
  fi
  wait "$pid" || { echo "the game exited with an error"; cat "$work/game.log"; return 1; }
  size=$(stat -c %s TOVEK.TXT)
  [ "$size" -eq 99 ] || { echo "TOVEK.TXT has $size bytes"; return 1; }
  echo "title screen shown and ended cleanly"
}
run
