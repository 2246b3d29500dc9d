#!/usr/bin/env bash
# Renders a manual page the way lintian checks it: man and groff must not warn.
# Usage: manpage_renders.sh <page>
set -euo pipefail
page=$1
export LC_ALL=C.UTF-8 MANWIDTH=80
warnings=$(man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
# And it is the whole page, not an empty rendering.
man -E UTF-8 -l "$page" 2>/dev/null | grep -q '^EXIT STATUS' || { echo "no EXIT STATUS section in $page"; exit 1; }
echo "$page renders without warnings"
