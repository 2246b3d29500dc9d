#!/usr/bin/env bash
# The game is a good neighbour to the program the player types in. She starts a
# match and goes to another program while it plays itself out: the ranking
# then appears without taking the keyboard and asks for attention instead (a
# Space she types goes to her program, not to ＯＫ！); once she comes back and
# presses ＯＫ！, the title takes the keyboard again, as it always did.
# Usage: keyboard_neighbour.sh GAME WINDOW-MANAGER (openbox or mutter)
set -uo pipefail
game=$1
wm=$2
source "$(dirname "$0")/realgame.sh"
realgame_scratch
cd "$work"

fail() {
  echo "$wm: $1"
  cat "$work/game.log"
  exit 1
}

realgame_display "$wm" || exit 1
QT_QPA_PLATFORM=xcb owned "$game" >"$work/game.log" 2>&1
game_pid=$!

focus() { xdotool getwindowfocus 2>/dev/null; }
# activate WINDOW: gives WINDOW the keyboard as a click on it would, and waits until it has it.
activate() {
  for _ in $(seq 1 50); do
    xdotool windowactivate "$1" 2>/dev/null # --sync would wait without a limit
    [ "$(focus)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

title=$(await 'ケレヴァン オープニング' 300) || fail "no title screen"
click_start "$title"
enter_name Aki || fail "no name box"
confirm_empty_patterns || fail "no pattern entry"
await 'Aki VS Zovadu' 200 >/dev/null || fail "no fight"

# She goes to her own program while the match plays: one that tells every key it gets.
owned xev -event keyboard -name neighbour >"$work/keys.log"
other_pid=$!
other=$(await_window neighbour 100 "$other_pid") || fail "the other program never showed"
activate "$other" || fail "the other program never got the keyboard"

# The empty patterns lose the first match in ten turns.
ranking=$(await 'ケレヴァン ランキング' 600) || fail "no ranking"
# Give a window manager that would hand it the keyboard the time to do so.
for _ in $(seq 1 10); do
  [ "$(focus)" = "$other" ] || fail "the ranking took the keyboard from the other program"
  sleep 0.1
done
hints=$(xprop -id "$ranking" WM_HINTS _NET_WM_STATE 2>/dev/null)
grep -qiE 'urgency|DEMANDS_ATTENTION' <<<"$hints" || fail "the ranking does not ask for attention: $hints"

# Her Space goes to her program, not to ＯＫ！.
xdotool key space
for _ in $(seq 1 50); do
  grep -q 'space' "$work/keys.log" && break
  sleep 0.1
done
grep -q 'space' "$work/keys.log" || fail "the other program did not get the Space"
xdotool search --onlyvisible --name '^ケレヴァン ランキング$' 2>/dev/null | grep -qx "$ranking" ||
  fail "the Space meant for the other program pressed ＯＫ！"

# Back in the game, ＯＫ！ leads to the title, which takes the keyboard.
activate "$ranking" || fail "the ranking never got the keyboard back"
click_ranking_ok "$ranking"
title=$(await 'ケレヴァン オープニング' 100) || fail "no title screen after the ranking"
for _ in $(seq 1 50); do
  [ "$(focus)" = "$title" ] && break
  sleep 0.1
done
[ "$(focus)" = "$title" ] || fail "the title did not take the keyboard while the player was in the game"
click_end "$title"
await_end "$game_pid" 50 || fail "End did not end the game"
echo "$wm: the ranking left the keyboard to the other program and asked for attention"
