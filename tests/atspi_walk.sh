#!/usr/bin/env bash
# One whole game of the real game read over AT-SPI, the desktop's accessibility
# bus, as a screen reader reads it: in a D-Bus session of its own, on a virtual
# display with a window manager, with Qt's accessibility bridge on. The walk
# itself (atspi_walk.py) reads every screen, follows a fight to its result and
# plays with the keyboard alone.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "$1")
work=$(mktemp -d)
source "$here/realgame.sh"
cleanup() {
  realgame_cleanup
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

# A D-Bus session of its own, in a runtime folder of its own, where the
# accessibility bus puts its socket: walks running side by side never meet. The
# session bus is owned, so it ends with this script even when the script is
# killed; the accessibility bus and its registry, which it starts, end with it.
start_session_bus || exit 1

realgame_display || exit 1

# The walk listens first, as a screen reader would be running before the game.
# Debian's own Python, which has pyatspi (another python3 may come first on PATH).
ATSPI_WALK_READY="$work/listening" /usr/bin/python3 "$here/atspi_walk.py" &
walk_pid=$!
realgame_pids+=($walk_pid)
for _ in $(seq 1 300); do
  [ -e "$work/listening" ] || ! kill -0 "$walk_pid" 2>/dev/null && break
  sleep 0.1
done
[ -e "$work/listening" ] || { echo "the walk did not start listening"; exit 1; }

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$work/game.log" 2>&1 &
game_pid=$!
realgame_pids+=($game_pid)

if ! wait "$walk_pid"; then
  echo "--- the game's output"
  cat "$work/game.log"
  exit 1
fi
await_end "$game_pid" 50 || { echo "End did not end the game"; exit 1; }
