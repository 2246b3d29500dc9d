#!/usr/bin/env bash
# Runs the screen reader Orca over one whole game and prints what it said: the
# AT-SPI walk (tests/atspi_walk.py) plays the game with the keyboard, pausing on
# every screen, while Orca speaks through speech-dispatcher into a null sound
# sink and logs every utterance. Everything runs in a D-Bus session of its own
# on a virtual display; no sound card is needed. Not part of the tests (Orca is
# large): install it first with
#   apt-get install orca speech-dispatcher-espeak-ng
# Usage: tools/orca_game.sh [game [ja|en]]   (default: build/kelevan, Japanese)
# Prints what Orca said, each line with its time in seconds from the fight
# window's opening; in the fight, each announcement also with how long it takes
# to speak (English: espeak-ng at its default rate, as Orca here speaks it, role
# word included; Japanese: 8 morae a second) and the time until Orca's next
# words, which cut it short if they come first.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${KELEVAN_ORCA_SESSION:-}" ]; then
  exec env KELEVAN_ORCA_SESSION=1 dbus-run-session -- "$0" "$@"
fi
game=$(realpath "${1:-$root/build/kelevan}")
language=${2:-ja}
work=$(mktemp -d)
source "$root/tests/realgame.sh"
cleanup() {
  [ -n "${orca_pid:-}" ] && kill -TERM "$orca_pid" 2>/dev/null
  # Orca writes its log as it shuts down.
  for _ in $(seq 1 100); do kill -0 "${orca_pid:-0}" 2>/dev/null || break; sleep 0.1; done
  realgame_cleanup
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
realgame_display || exit 1
realgame_sound || exit 1
export HOME=$work/home
mkdir -p "$HOME/.config"
# speech-dispatcher logs when each text begins and ends being spoken.
cp -r /etc/speech-dispatcher "$HOME/.config/speech-dispatcher"
sed -i -e 's/^LogLevel .*/LogLevel 5/' -e "s|^LogDir .*|LogDir \"$work/speechd\"|" \
  "$HOME/.config/speech-dispatcher/speechd.conf"
mkdir -p "$work/speechd"
orca --replace --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
orca_pid=$!
sleep 6 # Orca reads the desktop before it listens
if [ "$language" = en ]; then
  LANGUAGE=en QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$work/game.log" 2>&1 &
  game_pid=$!
  realgame_pids+=($game_pid)
  # The same game as the walk's, by the keyboard, pausing on every screen as a
  # listening player does: Aki, one pie throw, no defence, a lost first match.
  play() {
    await 'Welcome to Kelevan' 300 >/dev/null || return 1
    sleep 3 && xdotool key Return
    await 'Your Name' 100 >/dev/null || return 1
    sleep 2 && xdotool type --delay 60 Aki && xdotool key Return
    await 'Pattern Entry' 100 >/dev/null || return 1
    sleep 3 && xdotool key space && sleep 2 && xdotool key --delay 60 Tab Tab Tab space
    sleep 3 && xdotool key --delay 60 Tab Tab Tab space
    await 'Kelevan Ranking' 900 >/dev/null || return 1
    sleep 5 && xdotool key space
    await 'Welcome to Kelevan' 100 >/dev/null || return 1
    sleep 3 && xdotool key --delay 60 Tab space
  }
  play || echo "the English game did not go through"
  sleep 2
else
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$work/game.log" 2>&1 &
  game_pid=$!
  realgame_pids+=($game_pid)
  ATSPI_WALK_PAUSE=3 /usr/bin/python3 "$root/tests/atspi_walk.py" >"$work/walk.log" 2>&1 || {
    echo "the walk failed:"
    cat "$work/walk.log"
  }
fi
sleep 2
kill -TERM "$orca_pid"
for _ in $(seq 1 100); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
orca_pid=
# What Orca said, less the keys it echoed, with its times.
/usr/bin/python3 "$root/tools/orca_pace.py" "$language" "$work/orca.log"
