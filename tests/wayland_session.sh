#!/usr/bin/env bash
# On a Wayland desktop (Weston's headless backend with XWayland), the game
# runs through XWayland by default, where it can centre its windows; without an
# X server it runs natively on Wayland.
set -uo pipefail
. "$(dirname "$0")/windows.sh"
. "$(dirname "$0")/xvfb.sh"
game=$1
work=$(mktemp -d)
game_pid=
cleanup() {
  [ -n "$game_pid" ] && { kill -9 "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; }
  # Weston ends its XWayland itself.
  end_owned
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_SESSION_TYPE=wayland

# Weston picks its X display number as our virtual X servers do: one start at a time.
exec 9>>/tmp/kelevan-xvfb.lock
flock -w 60 9 || { echo "the display lock /tmp/kelevan-xvfb.lock stayed taken for a minute"; exit 1; }
owned weston --backend=headless-backend.so --xwayland --socket=kelevan-test --width=1280 --height=1024 \
  >"$work/weston.log" 2>&1
xdisplay=""
for _ in $(seq 1 100); do
  xdisplay=$(grep -o 'xserver listening on display :[0-9]*' "$work/weston.log" | grep -o ':[0-9]*$' || true)
  [ -n "$xdisplay" ] && [ -S "$XDG_RUNTIME_DIR/kelevan-test" ] && break
  sleep 0.05
done
exec 9>&-
[ -n "$xdisplay" ] || { echo "weston did not start"; cat "$work/weston.log"; exit 1; }
export WAYLAND_DISPLAY=kelevan-test

# start_game FOLDER starts the game in a play folder of its own under $work,
# with its output in $work/FOLDER.log; stop_game ends it.
start_game() {
  mkdir -p "$work/$1"
  (cd "$work/$1" && exec setpriv --pdeathsig TERM "$game") >"$work/$1.log" 2>&1 &
  game_pid=$!
}
stop_game() {
  kill -9 "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=
}
uses_wayland_plugin() { grep -q libqwayland "/proc/$game_pid/maps"; }

# A Wayland session with XWayland: the game's windows are X windows.
export DISPLAY=$xdisplay
start_game xwayland
await_window 'ケレヴァン オープニング' 200 "$game_pid" >/dev/null ||
  { echo "no title screen through XWayland"; cat "$work/xwayland.log"; exit 1; }
uses_wayland_plugin && { echo "the game chose native Wayland though XWayland was there"; exit 1; }
stop_game
echo "XWayland: the title screen is an X window"

# No X server: native Wayland.
unset DISPLAY
start_game native
for _ in $(seq 1 200); do
  [ -f "$work/native/TOVEK.TXT" ] && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || { echo "the game ended on native Wayland"; cat "$work/native.log"; exit 1; }
[ -f "$work/native/TOVEK.TXT" ] || { echo "the game did not get past the opening on native Wayland"; exit 1; }
uses_wayland_plugin || { echo "the game is not on the Wayland platform"; exit 1; }
echo "native Wayland: the game runs on to the title screen"
