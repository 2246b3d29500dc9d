#!/usr/bin/env bash
# Long play: a series of real games in one process, as a game left running at a
# party or a shop counter plays them. The same session as bench/run.sh: a virtual
# X display (Xvfb) with openbox managing the windows and a PulseAudio server with
# a null sink, and real input (XTEST, through xdotool). Each game: the title's
# Start, a name, empty patterns, the first match lost, the ranking's ＯＫ！, back
# to the title. At the first title and at each return to it, once the window
# has settled, it reads from the outside:
#   - resident memory (VmRSS of /proc/<pid>/status), in kB;
#   - open file descriptors (/proc/<pid>/fd) and threads;
#   - the X resources the server holds for the process (XRes, through xrestop):
#     all its windows, pixmaps, graphics contexts, pictures, glyph sets, cursors
#     and the rest, and the bytes they take;
#   - the sound server's streams (sink inputs) and clients.
# Then the growth of resident memory per game from the third game on, and
# whether the other counts after the last game equal those after the third.
# Usage: bench/longplay.sh [games, default 12]   (builds first)
#   KELEVAN_GAME=<program> measures another build of the game instead of build/kelevan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
games=${1:-12}
((games >= 4)) || { echo "longplay: at least 4 games" >&2; exit 2; }
"$root/tools/setup.sh" "$root/build" >/dev/null
game=${KELEVAN_GAME:-$root/build/kelevan}
command -v xrestop >/dev/null || { echo "longplay: xrestop is missing (apt-get install xrestop)" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb

work=$(mktemp -d)
source "$root/tests/realgame.sh"
trap 'realgame_cleanup; rm -rf "$work"' EXIT
realgame_display
realgame_sound >/dev/null

titlename='ケレヴァン オープニング'

die() {
  echo "longplay: $1" >&2
  [ -f "$work/game.log" ] && cat "$work/game.log" >&2
  exit 1
}

status_field() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }

# "count bytes" of every X resource the server holds for process $1.
x_resources() {
  xrestop -b -m 1 2>/dev/null | awk -v pid="$1" '
    /^[0-9]+ - / { mine = 0; s = $0; gsub(/ /, "", s); if (s ~ ("\\(PID:" pid "\\)")) mine = 1; next }
    !mine { next }
    /total bytes/ { sub(/~/, "", $4); bytes = $4; next }
    /res_base|res_mask|pixmap bytes|other bytes/ { next }
    { n += $NF }
    END { print n + 0, bytes + 0 }'
}

# One line of figures for the title screen now showing.
measure() {
  local label=$1 xres
  # Let the title settle: windows unloaded are deleted, a sound stream that
  # went idle is given back.
  sleep 2
  xres=$(x_resources "$game_pid")
  printf '%-6s %8s %5s %8s %5s %8s %12s %6s %7s\n' "$label" "$(status_field "$game_pid" VmRSS)" \
    "$(find "/proc/$game_pid/fd" -mindepth 1 -maxdepth 1 | wc -l)" "$(status_field "$game_pid" Threads)" \
    "$(pactl list short sink-inputs | wc -l)" "$(pactl list short clients | wc -l)" \
    "$xres" "$(status_field "$game_pid" VmHWM)"
}

mkdir "$work/play"
cp "$root/assets/TVDEMO.WAV" "$work/play/"
(cd "$work/play" && exec "$game" >"$work/game.log" 2>&1) &
game_pid=$!
realgame_pids+=("$game_pid")

title=$(await "$titlename" 200) || die "no title screen"
# The opening music (18 s) plays on into the title: wait until it is over, so
# that the first figures are not the music's.
sleep 14
{
  echo "game  rss_kb   fds  threads sinks  clients  x_res x_bytes  hwm_kb"
  measure 0
  for g in $(seq 1 "$games"); do
    echo "game $g of $games" >&2
    click_start "$title"
    enter_name Aki || die "no name box in game $g"
    confirm_empty_patterns || die "no pattern entry in game $g"
    # Empty patterns lose the first match; its ranking shows no change.
    ranking=$(await 'ケレヴァン ランキング' 900) || die "no ranking in game $g"
    click_ranking_ok "$ranking"
    title=$(await "$titlename" 100) || die "no title screen after game $g"
    measure "$g"
  done
} | tee "$work/figures"
kill -0 "$game_pid" 2>/dev/null || die "the game ended"

# Figures after game $1, column $2.
at() { awk -v g="$1" -v c="$2" '$1 == g {print $c}' "$work/figures"; }
echo
awk -v a="$(at 3 2)" -v b="$(at "$games" 2)" -v n=$((games - 3)) -v last="$games" 'BEGIN {
  printf "resident memory at the title, game 3 to game %d: %+d kB, %+.1f kB a game\n", last, b - a, (b - a) / n }'
same=yes
for c in 3 4 7 8; do [ "$(at 3 "$c")" = "$(at "$games" "$c")" ] || same=no; done
echo "fds, threads and X resources (count, bytes) after game $games as after game 3: $same"
echo "sound streams after game $games: $(at "$games" 5) (sound server clients: $(at "$games" 6))"
