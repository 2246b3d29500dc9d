#!/usr/bin/env bash
# The display goes away while the opening demo plays (a logout, a restarted
# display server): the game must end without a crash signal and leave the
# ranking file as it was.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1
wave=$2
work=$(mktemp -d)
xvfb_pid=
game_pid=
pulse_pid=
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null
  [ -n "$pulse_pid" ] && kill -9 "$pulse_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
cp "$wave" TVDEMO.WAV
printf '2\r\n1\r\nAki\r\n1\r\n2\r\nRoz\r\n0\r\n0\r\nMio\r\n1\r\n1\r\nYui\r\n2\r\n2\r\nEma\r\n' > TOVEK.TXT
cp TOVEK.TXT expected.txt

# A sound server with a null sink, so that the music really plays: the crash
# came from tearing down a playing sound effect.
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm \
  -L module-null-sink -L "module-native-protocol-unix auth-anonymous=1" >"$work/pulse.log" 2>&1 &
pulse_pid=$!
disown "$pulse_pid"
for _ in $(seq 1 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.05
done
pactl info >/dev/null 2>&1 || { echo "no sound server"; cat "$work/pulse.log"; exit 1; }

# A display of our own, so that it can be ended.
. "$here/xvfb.sh"
. "$here/windows.sh"
start_xvfb 1024x768x24 || exit 1
display=$DISPLAY

DISPLAY=$display QT_QPA_PLATFORM=xcb "$game" >"$work/game.log" 2>&1 &
game_pid=$!
if ! await_window Opening 150 "$game_pid" >/dev/null; then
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
xvfb_pid=
await_end "$game_pid" 50 || { echo "the game goes on without a display"; exit 1; }
wait "$game_pid"
status=$?
game_pid=
if [ "$status" -gt 128 ]; then
  echo "the game died of signal $((status - 128)) when the display went away"
  cat "$work/game.log"
  exit 1
fi
cmp -s TOVEK.TXT expected.txt || { echo "the ranking file changed"; exit 1; }
echo "display lost: the game ended with status $status, ranking file untouched"
