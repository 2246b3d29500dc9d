#!/usr/bin/env bash
# The display goes away while the opening demo plays its music (a logout, a
# restarted display server): the game must end without a crash signal.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1
wave=$2
work=$(mktemp -d)
. "$here/xvfb.sh"
. "$here/windows.sh"
cleanup() {
  end_owned
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
cp "$wave" TVDEMO.WAV

# A sound server with a null sink, so that the music really plays: the crash
# came from tearing down a playing sound.
start_pulse || exit 1
# A display of our own, so that it can be ended.
start_xvfb 1024x768x24 || exit 1

QT_QPA_PLATFORM=xcb owned "$game" >"$work/game.log" 2>&1
game_pid=$!
if ! await_window ケレヴァン 150 "$game_pid" >/dev/null; then
  echo "the opening demo never appeared"; cat "$work/game.log"; exit 1
fi
playing=0
for _ in $(seq 1 300); do
  [ "$(pactl list short sink-inputs | wc -l)" -gt 0 ] && { playing=1; break; }
  sleep 0.05
done
[ "$playing" -eq 1 ] || { echo "the opening music is not playing"; cat "$work/game.log"; exit 1; }

kill -TERM "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
await_end "$game_pid" 50 || { echo "the game goes on without a display"; exit 1; }
wait "$game_pid"
status=$?
if [ "$status" -gt 128 ]; then
  echo "the game died of signal $((status - 128)) when the display went away"
  cat "$work/game.log"
  exit 1
fi
echo "display lost: the game ended with status $status"
