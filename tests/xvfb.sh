# Sourced by the real-window tests: start_xvfb WxHxD starts a virtual X server
# of our own on a free display, sets DISPLAY and xvfb_pid, and returns once a
# client can connect. Other servers (xvfb-run's, Weston's XWayland) choose their
# numbers from 0 and 99 up by lock files, so ours come from 200 up, one start at
# a time, and a server that does not own its display's lock is replaced.
# A lock left by a server that was killed outright names a process that is gone:
# Xvfb takes such a display over. The server runs with -noreset: by default it
# resets whenever its last client leaves (here, the readiness check), and a
# client connecting during a slow reset on a loaded machine is refused.
start_xvfb() {
  local screen=$1 n owner
  exec 9>>/tmp/kelevan-xvfb.lock
  flock 9
  for n in $(seq 200 260); do
    if [ -e "/tmp/.X$n-lock" ]; then
      owner=$(tr -d ' ' 2>/dev/null <"/tmp/.X$n-lock")
      [ -n "$owner" ] && kill -0 "$owner" 2>/dev/null && continue
    elif [ -e "/tmp/.X11-unix/X$n" ]; then
      continue
    fi
    Xvfb ":$n" -screen 0 "$screen" -nolisten tcp -noreset >>"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 1 200); do
      if [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$n-lock")" = "$xvfb_pid" ] &&
        xdotool getmouselocation >/dev/null 2>&1; then
        flock -u 9
        return 0
      fi
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.05
    done
    kill -9 "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  done
  flock -u 9
  echo "no virtual X server could be started"
  cat "$work/xvfb.log"
  return 1
}
