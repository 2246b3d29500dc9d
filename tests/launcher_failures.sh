#!/usr/bin/env bash
# A start from the desktop whose play folder cannot be made or written must say
# so in a message window and exit with status 1, without starting the game:
# a path through a file, a read-only home, a read-only play folder, a full disk.
# The last three need a file system of their own: as root, a tmpfs in a private
# mount namespace; otherwise a folder without write permission, and no full disk
# (root writes into any folder).
# Usage: launcher_failures.sh <unpacked package root>
set -euo pipefail
. "$(dirname "$0")/windows.sh"
launcher=$1/usr/games/kelevan
scratch=$(mktemp -d)
trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
failed=0

# expect_message <case> <words> <command...>: the command shows the message
# window and, once it is closed, exits with 1, having said the words on
# standard error too.
expect_message() {
  local name=$1 words=$2
  shift 2
  "$@" >/dev/null 2>"$scratch/err" </dev/null &
  pid=$!
  local win
  if ! win=$(await_window 'ケレヴァン' 100 "$pid"); then
    echo "$name: no message window"; cat "$scratch/err"
    kill "$pid" 2>/dev/null || true
    failed=1
    return
  fi
  # --sync waits for the focus without a limit of its own.
  timeout 10 xdotool windowfocus --sync "$win"
  xdotool key Return
  if ! await_end "$pid" 50; then
    echo "$name: still running after the message"; kill "$pid"; failed=1
  fi
  local status=0
  wait "$pid" || status=$?
  pid=
  if ((status != 1)); then echo "$name: exit status $status"; failed=1; fi
  if ! grep -q "$words" "$scratch/err"; then
    echo "$name: \"$words\" not said on standard error:"; cat "$scratch/err"; failed=1
  fi
  echo "$name: message shown, exit status $status"
}

# in_namespace <setup> <command...>: runs the setup (with $h as the home
# folder) and then the command in a mount namespace of its own.
in_namespace() {
  local setup=$1
  shift
  unshare -m --propagation private sh -c "$setup"' && exec "$@"' sh "$@"
}

touch "$scratch/file"
expect_message "play folder path through a file" "「$scratch/file」はフォルダではなくファイルです" \
  env XDG_DATA_HOME="$scratch/file/data" "$launcher"
expect_message "XDG_DATA_HOME naming a file" "「$scratch/file」はフォルダではなくファイルです" \
  env XDG_DATA_HOME="$scratch/file" "$launcher"
# Never the root folder's .local, as root least of all.
expect_message "HOME unset" "HOME（または XDG_DATA_HOME）が設定されていない" env -u HOME -u XDG_DATA_HOME "$launcher"
[ ! -e /.local/share/kelevan ] || { echo "HOME unset: a play folder was made in /.local/share"; failed=1; }

h=$scratch/home
mkdir -p "$h"
export h
if [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
  expect_message "read-only home" 書き込み禁止 in_namespace 'mount -t tmpfs -o ro,size=1m kelevan-test "$h"' \
    env -u XDG_DATA_HOME HOME="$h" "$launcher"
  expect_message "read-only play folder" データフォルダに書き込めません in_namespace 'mount -t tmpfs -o size=1m kelevan-test "$h" &&
      mkdir -p "$h/.local/share/kelevan" && mount -o remount,ro "$h"' \
    env -u XDG_DATA_HOME HOME="$h" "$launcher"
  expect_message "full disk" データフォルダに書き込めません in_namespace 'mount -t tmpfs -o size=256k kelevan-test "$h" &&
      mkdir -p "$h/.local/share/kelevan" && { cat /dev/zero >"$h/filler" 2>/dev/null || true; }' \
    env -u XDG_DATA_HOME HOME="$h" "$launcher"
elif [ "$(id -u)" != 0 ]; then
  chmod a-w "$h"
  expect_message "read-only home" 書き込み禁止 env -u XDG_DATA_HOME HOME="$h" "$launcher"
  chmod u+w "$h"
  mkdir -p "$h/.local/share/kelevan"
  chmod a-w "$h/.local/share/kelevan"
  expect_message "read-only play folder" データフォルダに書き込めません env -u XDG_DATA_HOME HOME="$h" "$launcher"
  echo "full disk: not tried (needs root for a small file system of its own)"
else
  echo "read-only home, read-only play folder, full disk: not tried (root without a mount namespace)"
fi
exit $failed
