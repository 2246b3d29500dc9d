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

start_game() {
  QT_QPA_PLATFORM=xcb owned "$game" >"$work/game.log" 2>&1
  game_pid=$!
}

# time_title: starts the game, sets `title` to its title window and `ms` to
# how long that took to appear.
time_title() {
  local started
  started=$(date +%s%N)
  start_game
  title=$(await 'ケレヴァン オープニング' 300) || return 1
  ms=$((($(date +%s%N) - started) / 1000000))
}

# The opening lasts about five seconds with a sound server that answers...
time_title || fail "no title screen"
live=$ms
click_end "$title"
await_end "$game_pid" 30 || fail "End did not end the game"

# ...and as long with one that has stopped, where every call to it waits for an
# answer that never comes (it used to freeze the opening for 35 s or more). The
# two are compared, not held to a fixed time, so that a loaded machine slows both.
kill -STOP "$pulse_pid"
time_title || fail "no title screen with the sound server stopped"
stalled=$ms
echo "title after $live ms with the sound server answering, $stalled ms with it stopped"
[ "$stalled" -le $((live + 1000)) ] || fail "the stopped sound server held the opening back"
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
