#!/usr/bin/env bash
# Faults of a real desktop the game must ride out, under a window manager with
# a sound server: a sound server that stops answering must not hold the
# windows, and a window destroyed by another program ends the game and frees
# its folder.
set -uo pipefail
game=$1
wave=$2
work=$(mktemp -d)
source "$(dirname "$0")/realgame.sh"
cleanup() {
  [ -n "${pulse_pid:-}" ] && kill -CONT "$pulse_pid" 2>/dev/null
  [ -n "${game_pid:-}" ] && kill -9 "$game_pid" 2>/dev/null
  realgame_cleanup
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/play"
cd "$work/play"
cp "$wave" TVDEMO.WAV

fail() { echo "$1"; cat "$work/game.log"; exit 1; }

realgame_display || exit 1
realgame_sound || exit 1
pulse_pid=${realgame_pids[-1]}

start_game() {
  QT_QPA_PLATFORM=xcb "$game" >"$work/game.log" 2>&1 &
  game_pid=$!
}

# A sound server that has stopped: every call to it waits for an answer that
# never comes. The opening lasts about five seconds and must keep its time.
kill -STOP "$pulse_pid"
started=$(date +%s%N)
start_game
title=$(await 'ケレヴァン オープニング' 100) || fail "no title screen with the sound server stopped"
ms=$((($(date +%s%N) - started) / 1000000))
echo "sound server stopped: the title came after $ms ms"
[ "$ms" -le 5500 ] || fail "the title came after $ms ms, later than 5.5 s"
click_end "$title"
await_end "$game_pid" 30 || fail "End did not end the game with the sound server stopped"
kill -CONT "$pulse_pid"

# The title window destroyed by another program (not asked to close).
start_game
title=$(await 'ケレヴァン オープニング' 150) || fail "no title screen"
xdotool windowclose "$title"
await_end "$game_pid" 50 || fail "the game went on after its title window was destroyed"
# The folder is free again: the next start reaches the title, not the box
# that says another game runs here.
start_game
title=$(await 'ケレヴァン オープニング' 150) || fail "the next start did not reach the title"
click_end "$title"
await_end "$game_pid" 30 || fail "End did not end the game"
game_pid=
echo "a stalled sound server and a destroyed window are ridden out"
