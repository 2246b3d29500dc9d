# Sourced by the real-window tests: start_xvfb WxHxD starts a virtual X server
# of our own on a free display, sets DISPLAY and xvfb_pid, and returns once a
# client can connect. Servers starting side by side have been seen to step on
# each other's display number, so starts are taken one at a time, and a server
# that no client can reach is replaced.
start_xvfb() {
  local screen=$1 number attempt
  exec 9>>/tmp/kelevan-xvfb.lock
  flock 9
  for attempt in 1 2 3; do
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" >>"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 200); do [ -s "$work/display" ] && break; sleep 0.05; done
    number=$(cat "$work/display" 2>/dev/null)
    export DISPLAY=":$number"
    if [ -n "$number" ] && xdotool getmouselocation >/dev/null 2>&1; then
      flock -u 9
      return 0
    fi
    kill -9 "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  done
  flock -u 9
  echo "no virtual X server could be started"
  cat "$work/xvfb.log"
  return 1
}
