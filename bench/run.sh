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
#   - first paint: the first pixels drawn into that window (X Damage extension).
#     Both programs' first windows are painted before any text is laid out;
#   - title screen's first paint: the same for the title screen, which the game
#     shows after its opening demo (24 ticks of 200 ms);
#   - peak resident memory (the kernel's high-water mark, from wait4) and peak
#     proportional set size (smaps_rollup, sampled every 0.2 s from the first
#     paint on) over the whole game, and over the minimal program's life;
#   - CPU (milliseconds per wall second, read in nanoseconds) and wake-ups per
#     second (voluntary context switches of all threads), over 5 s on the title
#     screen while the opening music plays and again once it is over, and over
#     the first four seconds of the first match's fight; the minimal program's
#     over 5 s of its idle window.
# Then, for the parts on their own: the waits against the busy polling loop,
# and the whole game played on the test double's virtual clock.
# A figure that cannot be taken stops the run with a message.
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

# A figure that is not a number stops the run: a missing one would shift every
# later column. figure NAME VALUE prints VALUE; record FILE NAME VALUE
# [NAME VALUE...] appends the values to FILE as one line.
check_figure() { [[ $2 =~ ^[0-9]+(\.[0-9]+)?$ ]] || die "no figure for $1 (got \"$2\")"; }
figure() {
  check_figure "$1" "$2"
  echo "$2"
}
record() {
  local file=$1 line=()
  shift
  while (($#)); do
    check_figure "$1" "$2"
    line+=("$2")
    shift 2
  done
  echo "${line[*]}" >>"$file"
}

# sample PID SECONDS: CPU milliseconds and wake-ups per second of process PID
# over the next SECONDS, as "cpu wakeups".
sample() {
  local out
  out=$("$b/kelevan_bench_sample" "$1" "$2") || die "process $1 could not be sampled"
  echo "$(awk '$1 == "cpu_ms_per_s" {print $2}' <<<"$out") $(awk '$1 == "wakeups_per_s" {print $2}' <<<"$out")"
}

# Waits up to 40 seconds for the opening music to end: the game gives its
# stream back to the sound server once the music is played out.
await_music_end() {
  for _ in $(seq 1 400); do
    [ -z "$(pactl list short sink-inputs 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  return 1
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
  local dir=$work/game$1 out title fight ranking music quiet match=""
  mkdir "$dir"
  cp "$root/assets/TVDEMO.WAV" "$dir/"
  out=$dir/watch.out
  (cd "$dir" && exec setpriv --pdeathsig TERM "$b/kelevan_bench_watch" --title "$titlename" --timeout 30 "$game" \
    >"$out" 2>"$dir/game.log") &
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
  [ -n "$(pactl list short sink-inputs)" ] || die "the opening music is not playing on the title screen"
  sleep 1
  music=$(sample "$game_pid" 5)
  await_music_end || die "the opening music did not end"
  sleep 1
  quiet=$(sample "$game_pid" 5)

  click_start "$title"
  enter_name Aki || die "no name box" "$dir/game.log"
  confirm_empty_patterns || die "no pattern entry" "$dir/game.log"
  for opponent in "${opponents[@]}"; do
    fight=$(await "Aki VS $opponent" 200) || die "no fight against $opponent" "$dir/game.log"
    timeout 5 xdotool windowactivate --sync "$fight" 2>/dev/null || true
    xdotool type '~'
    [ -n "$match" ] || match=$(sample "$game_pid" 4)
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
  read -r music_cpu music_wake <<<"$music"
  read -r quiet_cpu quiet_wake <<<"$quiet"
  read -r match_cpu match_wake <<<"$match"
  record "$work/game" 'first window shown' "$(watched "$out" first_window_ms 1)" \
    'first paint' "$(watched "$out" first_paint_ms 1)" \
    "title screen's first paint" "$(watched "$out" title_paint_ms 1)" \
    'peak resident memory' "$(watched "$out" peak_rss_kb 1)" \
    'peak proportional set size' "$(cat "$dir/pss" 2>/dev/null)" \
    'CPU, title with music' "$music_cpu" 'wake-ups, title with music' "$music_wake" \
    'CPU, title after the music' "$quiet_cpu" 'wake-ups, title after the music' "$quiet_wake" \
    'CPU, fight' "$match_cpu" 'wake-ups, fight' "$match_wake"
}

# The minimal program: shown, left idle, then ended; appends its figures to $work/minimal.
run_minimal() {
  local dir=$work/minimal$1 out idle
  mkdir "$dir"
  out=$dir/watch.out
  owned "$b/kelevan_bench_watch" --timeout 30 "$b/kelevan_bench_minimal" >"$out" 2>"$dir/log"
  local watcher=$! pid
  realgame_pids+=("$watcher")
  pid=$(watched "$out" pid 10) || die "the minimal program did not start" "$dir/log"
  realgame_pids+=("$pid")
  watched "$out" first_paint_ms 30 >/dev/null || die "the minimal program showed nothing" "$dir/log"
  sample_pss "$pid" "$dir/pss" &
  local sampler=$!
  sleep 1
  idle=$(sample "$pid" 5)
  kill -TERM "$pid"
  wait "$watcher" || true
  wait "$sampler" 2>/dev/null || true
  read -r idle_cpu idle_wake <<<"$idle"
  record "$work/minimal" 'minimal: first window shown' "$(watched "$out" first_window_ms 1)" \
    'minimal: first paint' "$(watched "$out" first_paint_ms 1)" \
    'minimal: peak resident memory' "$(watched "$out" peak_rss_kb 1)" \
    'minimal: peak proportional set size' "$(cat "$dir/pss" 2>/dev/null)" \
    'minimal: CPU, idle' "$idle_cpu" 'minimal: wake-ups, idle' "$idle_wake"
}

# Warm the font and file caches once, as a player's second start would: each
# program is started and ended once its first window is painted.
warm() {
  local out=$work/warm.out pid
  rm -f "$out"
  (cd "$work/warm" && exec setpriv --pdeathsig TERM "$b/kelevan_bench_watch" --timeout 30 "$@" >"$out" 2>/dev/null) &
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

# Median of column $2 of file $1; an even count gives the mean of the middle two.
median() {
  awk -v c="$2" '{print $c}' "$1" | sort -g |
    awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else printf "%.3g\n", (a[NR/2] + a[NR/2+1]) / 2}'
}
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
row() { printf '%-60s %12s %12s %8s\n' "$@"; }

for column in $(seq 1 11); do g[column]=$(median "$work/game" "$column"); done
for column in $(seq 1 6); do m[column]=$(median "$work/minimal" "$column"); done

# The parts on their own.
waits=$("$b/kelevan_bench_waitcpu" 3) || die "the wait benchmark failed"
part() { figure "$1" "$(awk -v k="$1" '$1 == k {print $2}' <<<"$waits")"; }
pause=$(part pause_cpu_ms_per_s) busy_pause=$(part busy_pause_cpu_ms_per_s)
window=$(part window_cpu_ms_per_s) busy_window=$(part busy_window_cpu_ms_per_s)
mkdir "$work/scripted"
scripted_kb=$(figure "the test double's peak resident memory" \
  "$(cd "$work/scripted" && "$b/kelevan_bench_scriptedgame" | awk '/peak_rss_kb/ {print $2}')")

echo "Real game, played with real input; medians of $runs runs:"
row "measure" "real game" "minimal Qt" "ratio"
row "first window shown, ms" "${g[1]}" "${m[1]}" "$(ratio "${g[1]}" "${m[1]}")"
row "first window's first paint, ms" "${g[2]}" "${m[2]}" "$(ratio "${g[2]}" "${m[2]}")"
# No ratio: the game's 4.8 s opening demo comes first.
row "title screen's first paint, ms (after the 4.8 s demo)" "${g[3]}" "${m[2]}" ""
row "peak resident memory, MB (whole game)" "$(mb "${g[4]}")" "$(mb "${m[3]}")" "$(ratio "${g[4]}" "${m[3]}")"
row "peak proportional set size, MB (whole game)" "$(mb "${g[5]}")" "$(mb "${m[4]}")" "$(ratio "${g[5]}" "${m[4]}")"
row "CPU, ms per s: title screen, music playing" "${g[6]}" "${m[5]}" ""
row "wake-ups per s: title screen, music playing" "${g[7]}" "${m[6]}" ""
row "CPU, ms per s: title screen after the music" "${g[8]}" "${m[5]}" ""
row "wake-ups per s: title screen after the music" "${g[9]}" "${m[6]}" ""
row "CPU, ms per s: first four seconds of the first fight" "${g[10]}" "${m[5]}" ""
row "wake-ups per s: first four seconds of the first fight" "${g[11]}" "${m[6]}" ""
echo "(minimal Qt: one window, painted first without text, then with one label; started, idle,"
echo " ended; its CPU and wake-up figures are those of its idle window)"
echo
echo "The parts on their own:"
row "measure" "game" "yardstick" "ratio"
row "CPU, ms per s: WaitSeconds pause" "$pause" "$busy_pause" "$(ratio "$pause" "$busy_pause")"
row "CPU, ms per s: window wait" "$window" "$busy_window" "$(ratio "$window" "$busy_window")"
row "peak resident memory, MB (whole game on the test double)" "$(mb "$scripted_kb")" "$(mb "${m[3]}")" \
  "$(ratio "$scripted_kb" "${m[3]}")"
echo "(yardsticks: the busy polling loop; the minimal Qt program. The test double plays the whole"
echo " game on a virtual clock with a scripted player and no sound, dialogs or window manager)"
