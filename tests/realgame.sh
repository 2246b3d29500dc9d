# Sourced by the scripts that play the real game with real input (XTEST, through
# xdotool) on a virtual display under a real window manager: the window-centring
# test and the benchmark. The caller sets `work` (a scratch folder) and
# `game_pid` (once the game runs), and calls realgame_cleanup on exit.

realgame_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$realgame_here/windows.sh"
. "$realgame_here/xvfb.sh"
# Processes of the caller's own to end at cleanup; the servers are in owned_pids.
realgame_pids=()

realgame_cleanup() {
  owned_pids+=("${realgame_pids[@]}")
  realgame_pids=()
  end_owned
}

# realgame_scratch: a scratch folder of the caller's own in `work`, removed at
# the end with every server and program the script started, however it ends.
realgame_scratch() {
  work=$(mktemp -d)
  trap 'realgame_cleanup; rm -rf "$work"' EXIT
}

# A display of its own (Xvfb, 1280 x 1024 unless $2 says otherwise) with a
# window manager: openbox, or with $1 = mutter GNOME's, in a D-Bus session of
# its own as on a desktop.
realgame_display() {
  local wm=${1:-openbox} size=${2:-1280x1024}
  start_xvfb "${size}x24" || return 1
  if [ "$wm" = mutter ]; then
    start_session_bus || return 1
    owned mutter --x11 --replace --sm-disable >"$work/$wm.log" 2>&1
  else
    owned openbox >"$work/$wm.log" 2>&1
  fi
  for _ in $(seq 1 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  echo "the window manager did not start on $DISPLAY"
  cat "$work/$wm.log" "$work/xvfb.log"
  return 1
}

# A sound server with a null sink, so that the music really plays as on a desktop.
realgame_sound() { start_pulse; }

# Waits (up to $2 tenths of a second) for a visible window named exactly $1 and
# prints its id; fails at once if the game has ended.
await() { await_window "$1" "$2" "$game_pid"; }

# Types a name into the name box and confirms it.
enter_name() {
  local box
  box=$(await '名前入力' 100) || return 1
  # Letters typed before the box has the keyboard would go elsewhere.
  for _ in $(seq 1 100); do
    xdotool windowactivate "$box" 2>/dev/null # --sync would wait without a limit
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$box" ] && break
    sleep 0.05
  done
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$box" ] || return 1
  xdotool type --delay 20 "$1"
  xdotool key Return
}

# Confirms the attack and then the defence pattern empty (決 定 twice). 決 定
# unloads the window and the defence gets a fresh one under the same name, so
# each click waits for its window to go.
confirm_empty_patterns() {
  local entry
  for _ in 1 2; do
    entry=$(await 'パターン入力' 100) || return 1
    click_control "$entry" 120 1920 1695 315
    await_window_gone 'パターン入力' "$entry" 100 || return 1
  done
}

# The ranking's ＯＫ！ button.
click_ranking_ok() { click_control "$1" 1920 3960 1575 270; }
