#!/usr/bin/env bash
# --double on scaled desktops: twice the size the game has there, in a whole
# factor, and never larger than the screen. Each case is a virtual screen, the
# desktop's scale (Xft.dpi, as a desktop sets it), and the factor expected.
# Usage: double_size.sh LAUNCHER GAME
set -uo pipefail
launcher=$1
game=$2
source "$(dirname "$0")/realgame.sh"
realgame_scratch
export XDG_DATA_HOME="$work/data"
failed=0

# The title's client area at factor 1.
title_w=353
for case in "1280x1024 96 2" "1920x1080 144 3" "1280x1024 144 3" "1920x1080 192 3"; do
  read -r size dpi factor <<<"$case"
  realgame_display openbox "$size" || exit 1
  printf 'Xft.dpi: %s\n' "$dpi" | xrdb -merge
  KELEVAN_BINARY=$game QT_QPA_PLATFORM=xcb owned "$launcher" --double >"$work/game.log" 2>&1
  game_pid=$!
  title=$(await 'ケレヴァン オープニング' 300) || { echo "$case: no title"; cat "$work/game.log"; exit 1; }
  # Placed once framed: wait for the window to settle inside the screen.
  for _ in $(seq 1 100); do
    eval "$(xdotool getwindowgeometry --shell "$title")"
    ((X >= 0 && Y >= 0 && X + WIDTH <= ${size%x*} && Y + HEIGHT <= ${size#*x})) && break
    sleep 0.05
  done
  echo "$size at $dpi dpi: title ${WIDTH}x$HEIGHT at $X,$Y; expected factor $factor"
  if ((WIDTH != factor * title_w)); then
    echo "  the title is not $factor times its size ($((factor * title_w)) wide)"
    failed=1
  fi
  if ((X < 0 || Y < 0 || X + WIDTH > ${size%x*} || Y + HEIGHT > ${size#*x})); then
    echo "  the title does not fit the screen"
    failed=1
  fi
  kill -TERM "$game_pid"
  await_end "$game_pid" 50
  realgame_cleanup
done
exit "$failed"
