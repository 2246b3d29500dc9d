#!/usr/bin/env bash
# Builds everything when needed and runs the whole test suite headless; then
# runs the Qt Test programs and the fuzz corpus again, built with
# AddressSanitizer and UndefinedBehaviorSanitizer (in build-asan), where the
# first finding fails the run. Arguments go to both ctest runs.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh" --all "$root/build"
export QT_QPA_PLATFORM=offscreen
(cd "$root/build" && ctest --output-on-failure -j"$(nproc)" "$@")
"$root/tools/setup.sh" --asan "$root/build-asan"
cd "$root/build-asan"
ctest --output-on-failure --no-tests=error -j"$(nproc)" -L sanitized "$@"
