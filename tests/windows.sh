# Sourced by the tests that drive the game's real windows with xdotool on the
# current DISPLAY.

# await_window NAME TENTHS PID: prints the id of a visible window named exactly
# NAME as soon as there is one, waiting up to TENTHS tenths of a second; fails
# at once when process PID has ended.
await_window() {
  local id=""
  for _ in $(seq 1 "$2"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$3" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# await_window_gone NAME ID TENTHS: waits up to TENTHS tenths of a second until
# window ID is no longer a visible window named exactly NAME (hidden, or
# destroyed); fails if it still is.
await_window_gone() {
  for _ in $(seq 1 "$3"); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -qx "$2" || return 0
    sleep 0.1
  done
  return 1
}

# await_end PID TENTHS: waits up to TENTHS tenths of a second for process PID
# to end; fails if it still runs.
await_end() {
  for _ in $(seq 1 "$2"); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  ! kill -0 "$1" 2>/dev/null
}

# Clicks the middle of a control given in twips (left top width height) from the
# top-left corner of the window's client area; $6, the client height in twips,
# tells the menu bar's height apart when the window has one; $7 is the scale
# factor the game runs at (1 unless given).
click_control() {
  local id=$1 left=$2 top=$3 width=$4 height=$5 client=${6:-} scale=${7:-1} menu=0
  if [ -n "$client" ]; then
    eval "$(xdotool getwindowgeometry --shell "$id")"
    menu=$((HEIGHT - scale * client / 15))
  fi
  xdotool mousemove --window "$id" $((scale * (left + width / 2) / 15)) \
    $((menu + scale * (top + height / 2) / 15)) click 1
}

# The title screen's buttons; $2 is the scale factor, as for click_control.
click_start() { click_control "$1" 360 2640 3735 375 3270 "${2:-1}"; }
click_end() { click_control "$1" 4440 2640 735 375 3270 "${2:-1}"; }
