#!/usr/bin/env bash
# Every framed window of a whole game, under a real window manager, has its
# outer frame (title bar and borders included) centred on the screen within
# one pixel: the title, a message box, the name box, the pattern entry, the
# match announcement, the fight and the ranking. With "two-monitors", the
# desktop has two monitors side by side, the primary one on the right, and the
# mouse on the left one: every window goes to the primary monitor's centre.
# The third argument names the window manager: openbox (the default) or mutter.
set -uo pipefail
game=$1
layout=${2:-one}
wm=${3:-openbox}
source "$(dirname "$0")/realgame.sh"
realgame_scratch
cd "$work"

if [ "$layout" = two-monitors ]; then
  realgame_display "$wm" 2560x1024 || exit 1
  xrandr --setmonitor left 1280/338x1024/270+0+0 none >/dev/null || exit 1
  xrandr --setmonitor '*right' 1280/338x1024/270+1280+0 none >/dev/null || exit 1
  mon_x=1280 mon_y=0 mon_w=1280 mon_h=1024
  xdotool mousemove 300 500
else
  realgame_display "$wm" || exit 1
  mon_x=0 mon_y=0
  mon_w=$(xwininfo -root | awk '/Width:/{print $2}')
  mon_h=$(xwininfo -root | awk '/Height:/{print $2}')
fi

QT_QPA_PLATFORM=xcb owned "$game" >"$work/game.log" 2>&1
game_pid=$!

fail() { echo "$1"; cat "$work/game.log"; exit 1; }

bad=0
# The outer frame from the client window's place and the frame extents the
# window manager announces. Once the window manager has framed the window, the
# game places it again; that takes a moment, so the check waits (up to five
# seconds) for the frame to be centred, and reports where it stayed if it never is.
check_centred() {
  local name=$1 id=$2 ext="" ax ay w h l r t b ow oh ox oy cx cy dx=0 dy=0
  for _ in $(seq 1 100); do
    ext=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$' || true)
    [ -n "$ext" ] && break
    sleep 0.05
  done
  [ -n "$ext" ] || { echo "$name: the window manager never framed it"; bad=1; return; }
  read -r l r t b <<<"${ext//,/ }"
  for _ in $(seq 1 100); do
    eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/{print "ax="$4} /Absolute upper-left Y/{print "ay="$4}
                                       /^ +Width:/{print "w="$2} /^ +Height:/{print "h="$2}')"
    ow=$((w + l + r)) oh=$((h + t + b)) ox=$((ax - l)) oy=$((ay - t))
    cx=$((mon_x + (mon_w - ow) / 2)) cy=$((mon_y + (mon_h - oh) / 2))
    dx=$((ox - cx)) dy=$((oy - cy))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] && break
    sleep 0.05
  done
  echo "$name: outer frame ${ow}x${oh} at $ox,$oy; centred is $cx,$cy"
  if [ "${dx#-}" -gt 1 ] || [ "${dy#-}" -gt 1 ]; then
    echo "$name: off centre by $dx,$dy"
    bad=1
  fi
}

# The boxes show the game's icon, the title's.
check_icon() {
  [ "$(xprop -id "$2" _NET_WM_ICON 2>/dev/null | tail -n +2)" = "$game_icon" ] || {
    echo "$1: not the game's icon"
    bad=1
  }
}

title=$(await 'ケレヴァン オープニング' 200) || fail "no title screen"
check_centred Title "$title"
game_icon=$(xprop -id "$title" _NET_WM_ICON | tail -n +2)
# File → ﾃﾞｰﾀﾌｧｲﾙ新規作成 asks first; No (Escape) keeps the ranking.
for _ in 1 2 3; do
  xdotool key alt+f n
  box=$(await 'ファイル作成メニュー' 30) && break
  xdotool key Escape Escape
done
[ -n "$box" ] || fail "no message box"
# A window manager may still place a box its own way just after framing it
# (mutter does, under load): the game puts it back in the centre.
for _ in $(seq 1 40); do
  xprop -id "$box" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '[0-9]' && break
  sleep 0.05
done
timeout 2 xdotool windowmove "$box" 0 0
check_centred 'Message box' "$box"
check_icon 'Message box' "$box"
xdotool key Escape
await_window_gone 'ファイル作成メニュー' "$box" 100 || fail "the message box stayed"
# Back at the mouse's monitor before the name box, which Qt would place there.
[ "$layout" = two-monitors ] && xdotool mousemove 300 500
click_start "$title"
box=$(await '名前入力' 100) || fail "no name box"
check_centred 'Name box' "$box"
check_icon 'Name box' "$box"
enter_name Aki || fail "no name box"

entry=$(await 'パターン入力' 100) || fail "no pattern entry"
check_centred 'Pattern entry' "$entry"
confirm_empty_patterns || fail "no pattern entry"

announcement=$(await '試合開始！' 100) || fail "no match announcement"
check_centred Announcement "$announcement"
fight=$(await 'Aki VS Zovadu' 100) || fail "no fight"
check_centred Fight "$fight"
# The empty patterns lose the first match in ten turns.
ranking=$(await 'ケレヴァン ランキング' 600) || fail "no ranking"
check_centred Ranking "$ranking"

[ "$bad" -eq 0 ] || { echo "some windows are off centre"; exit 1; }
echo "every framed window is centred"
