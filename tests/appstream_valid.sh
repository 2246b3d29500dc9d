#!/usr/bin/env bash
# The AppStream metadata passes appstreamcli's strict validation, and every
# screenshot it names is a file in docs/screenshots of this repository.
# Usage: appstream_valid.sh <metainfo file> <source dir>
set -euo pipefail
metainfo=$1 source=$2
appstreamcli validate --no-net --strict "$metainfo"
shots=$(grep -o '/raw/main/docs/screenshots/[^<]*' "$metainfo" | sed 's|^/raw/main/||')
[ -n "$shots" ] || { echo "no screenshots"; exit 1; }
for shot in $shots; do
  [ -f "$source/$shot" ] || { echo "no such screenshot in the repository: $shot"; exit 1; }
done
