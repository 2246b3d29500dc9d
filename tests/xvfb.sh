# Sourced by the real-window tests and the benchmark: the servers they start
# for themselves (a virtual X server, a sound server, a window manager), each of
# which ends with the script that started it, however that script ends.

owned_pids=()

# owned COMMAND [ARG...]: starts COMMAND in the background, its id in $! and in
# owned_pids. The kernel sends it SIGTERM when this script dies, even of a
# SIGKILL (a CTest timeout), which no trap sees; end_owned ends it on every
# other way out. It does not inherit the display lock's descriptor, so it can
# never hold the lock for a script that has died.
owned() {
  setpriv --pdeathsig TERM "$@" 9>&- &
  owned_pids+=($!)
}

# end_owned: asks every process started by owned to end (an X server then
# removes its lock file and socket), and kills those that are still there after
# two seconds. Some may have ended already; under set -e (the benchmark) that
# must not cut the rest short.
end_owned() {
  local p
  for p in "${owned_pids[@]}"; do kill -TERM "$p" 2>/dev/null || true; done
  for p in "${owned_pids[@]}"; do
    for _ in $(seq 1 40); do kill -0 "$p" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  owned_pids=()
}

# start_xvfb WxHxD starts a virtual X server of our own on a free display, sets
# DISPLAY and xvfb_pid, and returns once a client can connect. Other servers
# (xvfb-run's, Weston's XWayland) choose their numbers from 0 and 99 up by lock
# files, so ours come from 200 up, one start at a time, and a server that does
# not own its display's lock is replaced. A lock left by a server that was
# killed outright names a process that is gone: Xvfb takes such a display over.
# The server runs with -noreset: by default it resets whenever its last client
# leaves (here, the readiness check), and a client connecting during a slow
# reset on a loaded machine is refused. Writes to $work/xvfb.log.
start_xvfb() {
  local screen=$1 n owner
  exec 9>>/tmp/kelevan-xvfb.lock
  # Only starts are serialised, each within seconds: a minute means something is wrong.
  if ! flock -w 60 9; then
    exec 9>&-
    echo "the display lock /tmp/kelevan-xvfb.lock stayed taken for a minute"
    return 1
  fi
  for n in $(seq 200 260); do
    if [ -e "/tmp/.X$n-lock" ]; then
      owner=$(tr -d ' ' 2>/dev/null <"/tmp/.X$n-lock")
      [ -n "$owner" ] && kill -0 "$owner" 2>/dev/null && continue
    elif [ -e "/tmp/.X11-unix/X$n" ]; then
      continue
    fi
    owned Xvfb ":$n" -screen 0 "$screen" -nolisten tcp -noreset >>"$work/xvfb.log" 2>&1
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 1 200); do
      if [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$n-lock")" = "$xvfb_pid" ] &&
        xdotool getmouselocation >/dev/null 2>&1; then
        exec 9>&-
        return 0
      fi
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.05
    done
    kill -9 "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  done
  exec 9>&-
  echo "no virtual X server could be started"
  cat "$work/xvfb.log"
  return 1
}

# start_session_bus: a D-Bus session bus of our own, in a runtime folder of our
# own (under $work), as a desktop session has one; sets XDG_RUNTIME_DIR and
# DBUS_SESSION_BUS_ADDRESS, and returns once the bus listens.
start_session_bus() {
  export XDG_RUNTIME_DIR="$work/run"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
  owned dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" >"$work/dbus.log" 2>&1
  for _ in $(seq 1 100); do
    [ -S "$XDG_RUNTIME_DIR/bus" ] && return 0
    sleep 0.05
  done
  echo "no D-Bus session"
  cat "$work/dbus.log"
  return 1
}

# start_pulse: a sound server of our own with a null sink, so that the music
# really plays as on a desktop; sets XDG_RUNTIME_DIR (under $work) and
# pulse_pid, and returns once a client can connect. Should everything else fail,
# the server still ends two minutes after its last client. Writes to $work/pulse.log.
start_pulse() {
  export XDG_RUNTIME_DIR="$work/run"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  owned pulseaudio -n --daemonize=no --exit-idle-time=120 --disable-shm \
    -L module-null-sink -L "module-native-protocol-unix auth-anonymous=1" >"$work/pulse.log" 2>&1
  pulse_pid=$!
  for _ in $(seq 1 100); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "no sound server"
  cat "$work/pulse.log"
  return 1
}
