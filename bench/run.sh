#!/usr/bin/env bash
# Measures the game against a minimal Qt widget program (one window, one label)
# on a virtual X display and prints the figures side by side:
#   - time from process start to the first window shown (median of N runs);
#   - CPU seconds per wall second while the game waits (a timed pause and a
#     window wait) against the busy polling loop that processes events and
#     checks again at once;
#   - peak resident memory of a whole scripted game against the minimal program.
# Usage: bench/run.sh [runs]     (builds first; needs only Debian's packages)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-9}
if [ -z "${KELEVAN_BENCH_INNER:-}" ]; then
  "$root/tools/setup.sh" "$root/build" >/dev/null
  export KELEVAN_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
b=$root/build/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/assets/TVDEMO.WAV" "$work/"

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

# Warm the font and file caches once, as a player's second start would.
"$b/kelevan_bench_firstwindow" "$b/kelevan_bench_minimal" >/dev/null
(cd "$work" && "$b/kelevan_bench_firstwindow" "$root/build/kelevan" >/dev/null)

minimal_ms=$(for _ in $(seq "$runs"); do "$b/kelevan_bench_firstwindow" "$b/kelevan_bench_minimal"; done | median)
game_ms=$(for _ in $(seq "$runs"); do (cd "$work" && "$b/kelevan_bench_firstwindow" "$root/build/kelevan"); done | median)

read -r pause busy_pause window busy_window < <("$b/kelevan_bench_waitcpu" 3 | awk '{v[$1]=$2} END {print v["pause_cpu"], v["busy_pause_cpu"], v["window_cpu"], v["busy_window_cpu"]}')

minimal_kb=$("$b/kelevan_bench_minimal" 1 | awk '/peak_rss_kb/ {print $2}')
game_kb=$(cd "$work" && rm -f TOVEK.TXT && "$b/kelevan_bench_scriptedgame" | awk '/peak_rss_kb/ {print $2}')

printf '%-44s %12s %12s %8s\n' "measure" "game" "yardstick" "ratio"
printf '%-44s %12s %12s %8s\n' "first window shown, ms (median of $runs)" "$game_ms" "$minimal_ms" "$(ratio "$game_ms" "$minimal_ms")"
printf '%-44s %12s %12s %8s\n' "CPU per wall second, WaitSeconds pause" "$pause" "$busy_pause" "$(ratio "$pause" "$busy_pause")"
printf '%-44s %12s %12s %8s\n' "CPU per wall second, window wait" "$window" "$busy_window" "$(ratio "$window" "$busy_window")"
printf '%-44s %12s %12s %8s\n' "peak resident memory, MB (whole game)" "$(awk -v k="$game_kb" 'BEGIN {printf "%.1f", k/1024}')" "$(awk -v k="$minimal_kb" 'BEGIN {printf "%.1f", k/1024}')" "$(ratio "$game_kb" "$minimal_kb")"
echo "(yardsticks: a minimal Qt program with one window and one label; the busy polling loop)"
