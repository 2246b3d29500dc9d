#!/usr/bin/env bash
# Builds everything when needed and runs the whole test suite headless; then
# runs the Qt Test programs and the fuzz corpus again, built with
# AddressSanitizer and UndefinedBehaviorSanitizer (in build-asan), where the
# first finding fails the run. Arguments go to both ctest runs.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh" --all "$root/build"
export QT_QPA_PLATFORM=offscreen
# Without a session's runtime folder (CI, a console), Qt and the sound library
# would each make one of their own in /tmp and leave it there.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
(cd "$root/build" && ctest --output-on-failure -j"$(nproc)" "$@")
"$root/tools/setup.sh" --asan "$root/build-asan"
cd "$root/build-asan"
ctest --output-on-failure --no-tests=error -j"$(nproc)" -L sanitized "$@"
