#!/usr/bin/env bash
# Starts the game from the unpacked package as a player would, on a virtual X
# display: the launcher makes the play folder and links the music into it, the
# title screen appears and its End button ends the game cleanly. A second start
# with --double shows the same title screen at exactly twice the size.
# Usage: package_start.sh <unpacked package root>
set -euo pipefail
. "$(dirname "$0")/windows.sh"
root=$1
scratch=$(mktemp -d)
trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data
play=$XDG_DATA_HOME/kelevan
wave=$(readlink -f "$root/usr/share/games/kelevan/TVDEMO.WAV")

# start <scale> [launcher option]: runs the game to the title screen and ends it
# with End; leaves the title window's size in WIDTH and HEIGHT.
start() {
  local scale=$1
  shift
  "$root/usr/games/kelevan" "$@" >"$scratch/game.log" 2>&1 &
  pid=$!
  local title
  if ! title=$(await_window 'ケレヴァン オープニング' 150 "$pid"); then
    kill -0 "$pid" 2>/dev/null && echo "no title screen within 15 seconds" || echo "the game ended before the title screen"
    cat "$scratch/game.log"; exit 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$title")"
  click_end "$title" "$scale"
  await_end "$pid" 50 || { echo "End did not end the game"; exit 1; }
  local status=0
  wait "$pid" || status=$?
  pid=
  ((status == 0)) || { echo "the game exited with $status"; cat "$scratch/game.log"; exit 1; }
}

start 1
[ "$(stat -c %s "$play/TOVEK.TXT" 2>/dev/null)" = 99 ] || { echo "no default ranking in $play"; exit 1; }
[ "$(readlink "$play/TVDEMO.WAV")" = "$wave" ] || { echo "the music is not linked into $play"; ls -l "$play"; exit 1; }
width=$WIDTH height=$HEIGHT

# A copy left by an earlier version gives way to the link.
rm "$play/TVDEMO.WAV"
cp "$wave" "$play/TVDEMO.WAV"
start 2 --double
[ "$(readlink "$play/TVDEMO.WAV")" = "$wave" ] || { echo "the copied music was not replaced by a link"; exit 1; }
if ((WIDTH != 2 * width || HEIGHT != 2 * height)); then
  echo "--double: title screen ${WIDTH}x$HEIGHT, normal ${width}x$height"; exit 1
fi

# A file system without symbolic links (ln fails there) gets a copy.
mkdir "$scratch/nolinks"
printf '#!/bin/sh\nexit 1\n' >"$scratch/nolinks/ln"
chmod +x "$scratch/nolinks/ln"
rm "$play/TVDEMO.WAV"
PATH="$scratch/nolinks:$PATH" KELEVAN_BINARY=/bin/true "$root/usr/games/kelevan"
if [ -L "$play/TVDEMO.WAV" ] || ! cmp -s "$play/TVDEMO.WAV" "$wave"; then
  echo "no copy of the music where links fail"; exit 1
fi
echo "title screen ${width}x$height, with --double ${WIDTH}x$HEIGHT; ended cleanly both times"
