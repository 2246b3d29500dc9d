#!/usr/bin/env bash
# Every text of a whole game reads (4.5:1 at least against what is behind it)
# in the desktop's colour scheme: the light default, KDE's Breeze Dark, or a
# high-contrast scheme of white and yellow on black. The game is played under
# a real window manager to every screen: the title with its File menu open, a
# message box, the name box, the pattern entry, the match announcement, the
# fight and the ranking; each window is grabbed and measured by text_contrast.
# Usage: colour_schemes.sh GAME light|dark|contrast TEXT_CONTRAST [GRABS]
#   GRABS: a folder to keep the grabs in (PNG), e.g. for the documentation.
set -uo pipefail
game=$1
scheme=$2
measure=$3
keep=${4:-}
work=$(mktemp -d)
source "$(dirname "$0")/realgame.sh"
cleanup() {
  realgame_cleanup
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

fail() {
  echo "$scheme: $1"
  cat "$work/game.log"
  exit 1
}

# The original's own colours, under 4.5:1, kept as they are in every scheme:
# two fixed colours (white on the pink heart 2.6:1, white on magenta 3.1:1),
# and a fixed text on a label that shows its white window (magenta 3.1:1, red
# 4.0:1).
declare -A original=([Form5]="Label2(0) Label2(1)" [Form6]="Label1" [Form7]="Label3" [Form1]="Label3(0) Label3(1)")
# Empty until the player enters a move.
declare -A blank=([Form4]="Label2")

# A scheme as KDE writes it; Qt reads it on a KDE desktop.
kde_scheme() { # WINDOW VIEW TEXT SELECTION
  local group
  for group in Window Button Tooltip; do
    printf '[Colors:%s]\nBackgroundNormal=%s\nBackgroundAlternate=%s\nForegroundNormal=%s\n' \
      "$group" "$1" "$2" "$3"
  done
  printf '[Colors:View]\nBackgroundNormal=%s\nBackgroundAlternate=%s\nForegroundNormal=%s\n' "$2" "$1" "$3"
  printf '[Colors:Selection]\nBackgroundNormal=%s\nForegroundNormal=%s\n' "$4" "$3"
}
mkdir -p "$work/config"
case $scheme in
light) unset KDE_SESSION_VERSION XDG_CURRENT_DESKTOP ;;
dark) kde_scheme 49,54,59 35,38,41 252,252,252 61,174,233 >"$work/config/kdeglobals" ;;
contrast) kde_scheme 0,0,0 0,0,0 255,255,0 255,255,255 >"$work/config/kdeglobals" ;;
*) fail "unknown scheme" ;;
esac
if [ "$scheme" != light ]; then
  export KDE_SESSION_VERSION=5 XDG_CURRENT_DESKTOP=KDE
fi
export XDG_CONFIG_HOME="$work/config"

realgame_display || exit 1
QT_QPA_PLATFORM=xcb owned "$game" >"$work/game.log" 2>&1
game_pid=$!

failures=0
# check NAME WINDOW FORM|-: grabs WINDOW and measures its texts as those of
# FORM (or, given -, the whole window as one text). A window is measured again
# while it may still be being drawn, for up to two seconds.
check() {
  local name=$1 id=$2 form=$3 skip=() out
  [ "$form" != - ] && skip=(${original[$form]:-} ${blank[$form]:-})
  [ "$form" = - ] && skip=("$name")
  for _ in $(seq 1 10); do
    import -window "$id" "$work/$name.png" 2>/dev/null || continue
    out=$(QT_QPA_PLATFORM=offscreen "$measure" "$form" "$work/$name.png" "${skip[@]}" 2>/dev/null) && break
    sleep 0.2
  done
  echo "$out"
  [ -n "$keep" ] && cp "$work/$name.png" "$keep/"
  grep -q "UNREADABLE" <<<"$out" && failures=$((failures + 1))
  [ -n "$out" ] || failures=$((failures + 1))
}

title=$(await 'ケレヴァン オープニング' 300) || fail "no title screen"
check title "$title" Form7

# The File menu, open: a window of its own below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$title")"
xdotool mousemove --window "$title" 12 8 click 1
menu=""
for _ in $(seq 1 50); do
  menu=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vx "$title" | head -n1)
  [ -n "$menu" ] && break
  sleep 0.1
done
[ -n "$menu" ] || fail "the File menu did not open"
check file-menu "$menu" -
# Its first item asks before making a new data file: No.
xdotool key Down Return
box=$(await 'ファイル作成メニュー' 100) || fail "no message box"
check message-box "$box" -
xdotool key Escape
await_window_gone 'ファイル作成メニュー' "$box" 100 || fail "Escape did not answer the message box"

click_start "$title"
name=$(await '名前入力' 100) || fail "no name box"
check name-box "$name" -
enter_name Aki || fail "the name box took no name"
entry=$(await 'パターン入力' 100) || fail "no pattern entry"
check pattern-entry "$entry" Form4
confirm_empty_patterns || fail "no pattern entry"
announcement=$(await '試合開始！' 100) || fail "no match announcement"
check announcement "$announcement" Form5
fight=$(await 'Aki VS Zovadu' 200) || fail "no fight"
check fight "$fight" Form1
# The empty patterns lose the first match in ten turns.
ranking=$(await 'ケレヴァン ランキング' 600) || fail "no ranking"
check ranking "$ranking" Form6

[ "$failures" = 0 ] || fail "$failures windows with texts that do not read"
echo "$scheme: every text reads"
