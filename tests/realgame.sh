# Sourced by the scripts that play the real game with real input (XTEST, through
# xdotool) on a virtual display under a real window manager: the window-centring
# test and the benchmark. The caller sets `work` (a scratch folder) and
# `game_pid` (once the game runs), and calls realgame_cleanup on exit.

realgame_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$realgame_here/windows.sh"
realgame_pids=()

realgame_cleanup() {
  local p
  # Some may have ended already; under set -e that must not cut the cleanup short.
  # Asked first, so that the X server removes its lock file and socket.
  for p in "${realgame_pids[@]}"; do kill -TERM "$p" 2>/dev/null || true; done
  for p in "${realgame_pids[@]}"; do
    for _ in $(seq 1 40); do kill -0 "$p" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  realgame_pids=()
}

# A display of its own (Xvfb, 1280 x 1024) with openbox managing the windows.
realgame_display() {
  . "$realgame_here/xvfb.sh"
  start_xvfb 1280x1024x24 || return 1
  realgame_pids+=("$xvfb_pid")
  openbox >"$work/openbox.log" 2>&1 &
  realgame_pids+=($!)
  for _ in $(seq 1 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  echo "the window manager did not start on $DISPLAY"
  cat "$work/openbox.log" "$work/xvfb.log"
  return 1
}

# A sound server with a null sink, so that the music really plays as on a desktop.
realgame_sound() {
  export XDG_RUNTIME_DIR="$work/run"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm \
    -L module-null-sink -L "module-native-protocol-unix auth-anonymous=1" >"$work/pulse.log" 2>&1 &
  realgame_pids+=($!)
  for _ in $(seq 1 100); do pactl info >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "no sound server"
  cat "$work/pulse.log"
  return 1
}

# Waits (up to $2 tenths of a second) for a visible window named exactly $1 and
# prints its id; fails at once if the game has ended.
await() { await_window "$1" "$2" "$game_pid"; }

# Types a name into the name box and confirms it.
enter_name() {
  local box
  box=$(await '名前入力' 100) || return 1
  xdotool windowactivate --sync "$box" 2>/dev/null
  xdotool type --delay 20 "$1"
  xdotool key Return
}

# Confirms the attack and then the defence pattern empty (決 定 twice); the
# window is the same pattern entry, loaded afresh for the defence.
confirm_empty_patterns() {
  local entry
  for _ in 1 2; do
    entry=$(await 'パターン入力' 100) || return 1
    click_control "$entry" 120 1920 1695 315
    sleep 0.5
  done
}

# The ranking's ＯＫ！ button.
click_ranking_ok() { click_control "$1" 1920 3960 1575 270; }
