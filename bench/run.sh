#!/usr/bin/env bash
# Measures the real game against a minimal Qt widget program (one window, one
# label), both started the same way in the same session: a virtual X display
# (Xvfb) with openbox managing the windows and a PulseAudio server with a null
# sink, so that the music really plays. The game is played with real input
# (XTEST, through xdotool), as a player would: the title's Start, a name, empty
# patterns, the hidden "~" key in each of the five fights so that every match
# is won, the ranking's ＯＫ！, and End on the title. Each run plays one whole
# game and starts the minimal program once; the figures are medians of the runs.
#   - first window shown: its first window mapped, as the X server reports it;
#   - first paint: the first pixels drawn into that window (X Damage extension);
#   - title screen's first paint: the same for the title screen, which the game
#     shows after its opening demo (24 ticks of 200 ms);
#   - peak resident memory (the kernel's high-water mark, from wait4) and peak
#     proportional set size (smaps_rollup, sampled every 0.2 s from the first
#     paint on) over the whole game, and over the minimal program's life;
#   - CPU seconds per wall second (/proc/<pid>/stat) on the title screen waiting
#     for a click, and over the first four seconds of the first match's fight.
# Then, for the parts on their own: the waits against the busy polling loop,
# and the whole game played on the test double's virtual clock.
# Usage: bench/run.sh [runs, default 5]   (builds first; needs only Debian's packages)
#   KELEVAN_GAME=<program> measures another build of the game instead of build/kelevan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
"$root/tools/setup.sh" "$root/build" >/dev/null
b=$root/build/bench
game=${KELEVAN_GAME:-$root/build/kelevan}
export QT_QPA_PLATFORM=xcb

work=$(mktemp -d)
source "$root/tests/realgame.sh"
trap 'realgame_cleanup; rm -rf "$work"' EXIT
realgame_display
realgame_sound >/dev/null

hz=$(getconf CLK_TCK)
titlename='ケレヴァン オープニング'
opponents=(Zovadu Zoze Reviv Vazov Vidovud)

die() {
  echo "bench: $1" >&2
  [ -n "${2:-}" ] && [ -f "$2" ] && cat "$2" >&2
  exit 1
}

# The value of the first line "key value" of a watcher's output, waiting up to $3 seconds.
watched() {
  local file=$1 key=$2 value
  for _ in $(seq 1 $((${3:-30} * 20))); do
    value=$(awk -v k="$key" '$1 == k {print $2; exit}' "$file" 2>/dev/null)
    [ -n "$value" ] && { echo "$value"; return 0; }
    sleep 0.05
  done
  return 1
}

cpu_ticks() {
  local stat
  stat=$(<"/proc/$1/stat")
  stat=${stat##*) }
  read -r -a f <<<"$stat"
  echo $((f[11] + f[12])) # utime and stime, in clock ticks
}

# CPU seconds per wall second of process $1 over the next $2 seconds.
cpu_per_second() {
  local c0 c1 t0 t1
  t0=$(date +%s.%N)
  c0=$(cpu_ticks "$1")
  sleep "$2"
  c1=$(cpu_ticks "$1")
  t1=$(date +%s.%N)
  awk -v c=$((c1 - c0)) -v hz="$hz" -v t0="$t0" -v t1="$t1" 'BEGIN {printf "%.4f", c / hz / (t1 - t0)}'
}

# Keeps the highest proportional set size of process $1 seen so far in file $2, in kB.
sample_pss() {
  local peak=0 key value
  while [ -r "/proc/$1/smaps_rollup" ]; do
    while read -r key value _; do
      if [ "$key" = Pss: ]; then
        [ "$value" -gt "$peak" ] && { peak=$value; echo "$peak" >"$2"; }
        break
      fi
    done 2>/dev/null <"/proc/$1/smaps_rollup" || true
    sleep 0.2
  done
}

# One whole game in a fresh play folder; appends its figures to $work/game.
play_game() {
  local dir=$work/game$1 out pss title fight ranking match_cpu=""
  mkdir "$dir"
  cp "$root/assets/TVDEMO.WAV" "$dir/"
  out=$dir/watch.out
  (cd "$dir" && exec "$b/kelevan_bench_watch" --title "$titlename" --timeout 30 "$game" >"$out" 2>"$dir/game.log") &
  local watcher=$!
  realgame_pids+=("$watcher")
  game_pid=$(watched "$out" pid 10) || die "the game did not start" "$dir/game.log"
  realgame_pids+=("$game_pid")
  # Sampling waits for the first paint: reading smaps_rollup holds the
  # process's memory map, and would slow the start being timed.
  watched "$out" first_paint_ms 30 >/dev/null || die "the game showed nothing" "$dir/game.log"
  sample_pss "$game_pid" "$dir/pss" &
  local sampler=$!

  watched "$out" title_paint_ms 30 >/dev/null || die "no title screen" "$dir/game.log"
  title=$(await "$titlename" 50) || die "no title screen" "$dir/game.log"
  sleep 1
  local title_cpu
  title_cpu=$(cpu_per_second "$game_pid" 5)

  click_start "$title"
  enter_name Aki || die "no name box" "$dir/game.log"
  confirm_empty_patterns || die "no pattern entry" "$dir/game.log"
  for opponent in "${opponents[@]}"; do
    fight=$(await "Aki VS $opponent" 200) || die "no fight against $opponent" "$dir/game.log"
    xdotool windowactivate --sync "$fight" 2>/dev/null || true
    xdotool type '~'
    [ -n "$match_cpu" ] || match_cpu=$(cpu_per_second "$game_pid" 4)
  done
  ranking=$(await 'ケレヴァン ランキング' 300) || die "no ranking" "$dir/game.log"
  # Five matches won: the player heads the ranking the game saves.
  click_ranking_ok "$ranking"
  title=$(await "$titlename" 100) || die "no title screen after the ranking" "$dir/game.log"
  head -n 3 "$dir/TOVEK.TXT" | tail -n 1 | tr -d '\r' | grep -qx Aki || die "the player did not win the whole game"
  sleep 1
  click_end "$title"
  wait "$watcher" || die "the game did not end cleanly" "$dir/game.log"
  wait "$sampler" 2>/dev/null || true
  echo "$(watched "$out" first_window_ms) $(watched "$out" first_paint_ms) $(watched "$out" title_paint_ms)" \
    "$(watched "$out" peak_rss_kb) $(cat "$dir/pss") $title_cpu $match_cpu" >>"$work/game"
}

# The minimal program: shown, left idle, then ended; appends its figures to $work/minimal.
run_minimal() {
  local dir=$work/minimal$1 out
  mkdir "$dir"
  out=$dir/watch.out
  "$b/kelevan_bench_watch" --timeout 30 "$b/kelevan_bench_minimal" >"$out" 2>"$dir/log" &
  local watcher=$! pid
  realgame_pids+=("$watcher")
  pid=$(watched "$out" pid 10) || die "the minimal program did not start" "$dir/log"
  realgame_pids+=("$pid")
  watched "$out" first_paint_ms 30 >/dev/null || die "the minimal program showed nothing" "$dir/log"
  sample_pss "$pid" "$dir/pss" &
  local sampler=$!
  sleep 1
  local idle_cpu
  idle_cpu=$(cpu_per_second "$pid" 5)
  kill -TERM "$pid"
  wait "$watcher" || true
  wait "$sampler" 2>/dev/null || true
  echo "$(watched "$out" first_window_ms) $(watched "$out" first_paint_ms)" \
    "$(watched "$out" peak_rss_kb) $(cat "$dir/pss") $idle_cpu" >>"$work/minimal"
}

# Warm the font and file caches once, as a player's second start would: each
# program is started and ended once its first window is painted.
warm() {
  local out=$work/warm.out pid
  rm -f "$out"
  (cd "$work/warm" && exec "$b/kelevan_bench_watch" --timeout 30 "$@" >"$out" 2>/dev/null) &
  local watcher=$!
  pid=$(watched "$out" pid 10) && watched "$out" first_paint_ms 30 >/dev/null || die "$1 shows nothing"
  kill -TERM "$pid"
  wait "$watcher" || true
}
mkdir "$work/warm"
cp "$root/assets/TVDEMO.WAV" "$work/warm/"
warm "$b/kelevan_bench_minimal"
warm "$game"

for run in $(seq 1 "$runs"); do
  echo "run $run of $runs" >&2
  play_game "$run"
  run_minimal "$run"
done

# Median of column $2 of file $1.
median() { awk -v c="$2" '{print $c}' "$1" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
row() { printf '%-58s %12s %12s %8s\n' "$@"; }

g_window=$(median "$work/game" 1) g_paint=$(median "$work/game" 2) g_title=$(median "$work/game" 3)
g_rss=$(median "$work/game" 4) g_pss=$(median "$work/game" 5)
g_title_cpu=$(median "$work/game" 6) g_match_cpu=$(median "$work/game" 7)
m_window=$(median "$work/minimal" 1) m_paint=$(median "$work/minimal" 2)
m_rss=$(median "$work/minimal" 3) m_pss=$(median "$work/minimal" 4) m_cpu=$(median "$work/minimal" 5)

# The parts on their own.
read -r pause busy_pause window busy_window < <("$b/kelevan_bench_waitcpu" 3 |
  awk '{v[$1]=$2} END {print v["pause_cpu"], v["busy_pause_cpu"], v["window_cpu"], v["busy_window_cpu"]}')
mkdir "$work/scripted"
scripted_kb=$(cd "$work/scripted" && "$b/kelevan_bench_scriptedgame" | awk '/peak_rss_kb/ {print $2}')

echo "Real game, played with real input; medians of $runs runs:"
row "measure" "real game" "minimal Qt" "ratio"
row "first window shown, ms" "$g_window" "$m_window" "$(ratio "$g_window" "$m_window")"
row "first window's first paint, ms" "$g_paint" "$m_paint" "$(ratio "$g_paint" "$m_paint")"
# No ratio: the game's 4.8 s opening demo comes first.
row "title screen's first paint, ms (after the 4.8 s demo)" "$g_title" "$m_paint" ""
row "peak resident memory, MB (whole game)" "$(mb "$g_rss")" "$(mb "$m_rss")" "$(ratio "$g_rss" "$m_rss")"
row "peak proportional set size, MB (whole game)" "$(mb "$g_pss")" "$(mb "$m_pss")" "$(ratio "$g_pss" "$m_pss")"
row "CPU per wall second, title screen waiting" "$g_title_cpu" "$m_cpu" ""
row "CPU per wall second, first match's fight" "$g_match_cpu" "$m_cpu" ""
echo "(minimal Qt: one window with one label, started, idle, ended; its CPU figure is its idle window)"
echo
echo "The parts on their own:"
row "measure" "game" "yardstick" "ratio"
row "CPU per wall second, WaitSeconds pause" "$pause" "$busy_pause" "$(ratio "$pause" "$busy_pause")"
row "CPU per wall second, window wait" "$window" "$busy_window" "$(ratio "$window" "$busy_window")"
row "peak resident memory, MB (whole game on the test double)" "$(mb "$scripted_kb")" "$(mb "$m_rss")" \
  "$(ratio "$scripted_kb" "$m_rss")"
echo "(yardsticks: the busy polling loop; the minimal Qt program. The test double plays the whole"
echo " game on a virtual clock with a scripted player and no sound, dialogs or window manager)"
