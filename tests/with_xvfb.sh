#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (1280 x 1024), started and
# ended as every real-window test's servers are: the display ends with this
# script however it ends, and so does the command.
# Usage: with_xvfb.sh command [args...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
. "$here/xvfb.sh"
trap 'end_owned; rm -rf "$work"' EXIT
start_xvfb 1280x1024x24 || exit 1
owned "$@"
command=$!
wait "$command"
