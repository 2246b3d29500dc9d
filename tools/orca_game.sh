#!/usr/bin/env bash
# Runs the screen reader Orca over one whole game and prints what it said: the
# AT-SPI walk (tests/atspi_walk.py) plays the game with the keyboard, pausing on
# every screen, while Orca speaks through speech-dispatcher into a null sound
# sink and logs every utterance. Everything runs in a D-Bus session of its own
# on a virtual display; no sound card is needed. Not part of the tests (Orca is
# large): install it first with
#   apt-get install orca speech-dispatcher-espeak-ng
# Usage: tools/orca_game.sh [game]   (default: build/kelevan)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${KELEVAN_ORCA_SESSION:-}" ]; then
  exec env KELEVAN_ORCA_SESSION=1 dbus-run-session -- "$0" "$@"
fi
game=$(realpath "${1:-$root/build/kelevan}")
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
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$work/game.log" 2>&1 &
game_pid=$!
realgame_pids+=($game_pid)
ATSPI_WALK_PAUSE=3 /usr/bin/python3 "$root/tests/atspi_walk.py" >"$work/walk.log" 2>&1 || {
  echo "the walk failed:"
  cat "$work/walk.log"
}
sleep 2
kill -TERM "$orca_pid"
for _ in $(seq 1 100); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
orca_pid=
# What Orca said, less the keys it echoed.
cp "$work/orca.log" /tmp/orca_last.log 2>/dev/null
cp -r "$work/speechd" /tmp/spd_last 2>/dev/null
sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'[ ]*{.*$/\1/p" "$work/orca.log" | grep -v ' $'
