#!/usr/bin/env bash
# Installs the Debian packages that are missing, configures the build once and
# builds it.
# Usage: tools/setup.sh [--play|--all|--asan] [build-dir]
#   --play  what the game needs to build and run; builds only the game and says
#           in a few plain lines what it does (the tools' output goes to
#           <build-dir>/setup.log, and is shown if a step fails)
#   --all   (the default) adds what the tests need; builds everything, showing the build
#   --asan  as --all, but a build with AddressSanitizer and UndefinedBehaviorSanitizer
#           (the asan preset's settings), of just the Qt Test programs and the
#           fuzz corpus runner, which are what runs under them
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=--all
case ${1:-} in --play | --all | --asan) mode=$1; shift ;; esac
build=${1:-$root/build}

game_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-translations-l10n qt6-qpa-plugins qt6-wayland
  qt6-l10n-tools qt6-tools-dev
  libicu-dev libxcb1-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation fonts-wqy-microhei fonts-nanum
)
test_packages=(
  libgif-dev qt6-base-private-dev
  espeak-ng xvfb xauth xdotool x11-utils x11-xserver-utils xrestop openbox mutter imagemagick pulseaudio pulseaudio-utils weston xwayland
  dbus-daemon at-spi2-core python3-pyatspi
  dpkg-dev lintian devscripts desktop-file-utils appstream man-db
)
packages=("${game_packages[@]}")
[ "$mode" != --play ] && packages+=("${test_packages[@]}")

log=/dev/stdout
say() { :; }
if [ "$mode" = --play ]; then
  mkdir -p "$build"
  log=$build/setup.log
  : >"$log"
  say() { echo "ケレヴァン: $*"; }
fi
# Runs a step; in quiet mode its output goes to the log, shown only on failure.
step() {
  if [ "$log" = /dev/stdout ]; then
    "$@"
  elif ! "$@" >>"$log" 2>&1; then
    echo "ケレヴァン: this step failed: $*" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}

installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null |
  awk '$2 == "installed" {print $1}' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qx "$p" <<<"$installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "ケレヴァン: installing Debian packages: ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  step "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  step "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Configured once; after that the build itself notices changes to the CMake files.
if [ ! -f "$build/build.ninja" ]; then
  say "configuring the build in $build"
  if [ "$mode" = --asan ]; then
    step cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELEVAN_SANITIZE=ON
  else
    step cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
fi

if [ "$mode" = --asan ]; then
  cmake --build "$build" --target kelevan_unit_tests -- -j"$(nproc)"
elif [ "$mode" = --play ]; then
  # Later starts rebuild only what changed, usually nothing, without a word.
  [ -x "$build/kelevan" ] || say "building the game (the first time takes about half a minute on two cores)"
  step cmake --build "$build" --target kelevan kelevan-message -- -j"$(nproc)"
else
  cmake --build "$build" -- -j"$(nproc)"
fi
