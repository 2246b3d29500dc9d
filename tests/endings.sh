#!/usr/bin/env bash
# However the desktop ends or quits the game, under a window manager with a sound
# server: at the title screen the game ends within a second and frees its
# folder for the next start; at the ranking screen after won matches the
# ranking it shows is in the file, whole, although ＯＫ！ was never pressed.
# Usage: endings.sh GAME WAVE ENDING, ENDING one of
#   term     SIGTERM (a logout or shutdown)
#   hup      SIGHUP (the terminal the game was started from closed)
#   int      SIGINT (Ctrl+C in that terminal)
#   destroy  the window destroyed by another program
#   close    the desktop's Quit: Alt+F4, which the window manager turns into a close request
#   display  the X server ends
set -uo pipefail
game=$1
wave=$2
ending=$3
source "$(dirname "$0")/realgame.sh"
realgame_scratch
mkdir "$work/play"
cd "$work/play"
cp "$wave" TVDEMO.WAV

fail() {
  echo "$ending: $1"
  cat "$work/game.log"
  exit 1
}

realgame_display || exit 1
realgame_sound || exit 1

# Started as from a terminal: a script's background jobs ignore SIGINT, a
# terminal's foreground program does not.
start_game() {
  QT_QPA_PLATFORM=xcb owned env --default-signal=INT,HUP,TERM "$game" >>"$work/game.log" 2>&1
  game_pid=$!
}

# end_game WINDOW: ends the game the chosen way; WINDOW is the one on the screen.
end_game() {
  case $ending in
  term) kill -TERM "$game_pid" ;;
  hup) kill -HUP "$game_pid" ;;
  int) kill -INT "$game_pid" ;;
  destroy) xdotool windowclose "$1" ;;
  close)
    for _ in $(seq 1 50); do
      xdotool windowactivate "$1" 2>/dev/null # --sync would wait without a limit
      [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && break
      sleep 0.1
    done
    xdotool key alt+F4
    ;;
  display)
    kill -TERM "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null
    ;;
  esac
}

# After the display has gone, the next game needs a new one.
display_again() {
  if [ "$ending" = display ]; then
    end_owned
    realgame_display || exit 1
    realgame_sound || exit 1
  fi
}

# At the title screen: ended within a second, and the file as it was.
start_game
title=$(await 'ケレヴァン オープニング' 300) || fail "no title screen"
before=$(sha256sum TOVEK.TXT)
end_game "$title"
await_end "$game_pid" 10 || fail "the game went on for more than a second at the title screen"
[ "$(sha256sum TOVEK.TXT)" = "$before" ] || fail "ending at the title screen changed the ranking file"
display_again

# The next start reaches the title (the folder is free), and a whole game is
# won with the hidden key in each fight.
start_game
title=$(await 'ケレヴァン オープニング' 300) || fail "the next start did not reach the title screen"
click_start "$title"
enter_name Aki || fail "no name box"
confirm_empty_patterns || fail "no pattern entry"
for opponent in Zovadu Zoze Reviv Vazov Vidovud; do
  fight=$(await "Aki VS $opponent" 200) || fail "no fight against $opponent"
  for _ in $(seq 1 50); do
    xdotool windowactivate "$fight" 2>/dev/null # --sync would wait without a limit
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$fight" ] && break
    sleep 0.1
  done
  xdotool type '~'
done
ranking=$(await 'ケレヴァン ランキング' 300) || fail "no ranking"
end_game "$ranking"
await_end "$game_pid" 50 || fail "the game went on at the ranking screen"

# The five places, whole, with the player first.
expected=$(printf '%s\r\n' 0 0 Aki 2120021 21200210 Vidovud 1122 112200 Vazov 102 120 Reviv 10 1 Zoze)
[ "$(cat TOVEK.TXT)" = "$expected" ] || {
  echo "the ranking file after the ending:"
  od -c TOVEK.TXT | head -20
  fail "the ranking shown was not saved"
}
echo "$ending: ended within a second at the title screen; the ranking shown was saved"
