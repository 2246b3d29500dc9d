#!/usr/bin/env bash
# The Debian changelog and the AppStream releases made from one list keep every
# release, newest first, when a version is added; a list out of date order is
# refused.
# Usage: releases_list.sh <releases.awk>
set -euo pipefail
awk_file=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/list" <<'LIST'
# a comment
1.1.0 2027-02-01
* Pies & <coffee>.
* A second change, on
  two lines.

1.0.0 2026-12-12
* First release.
LIST
make() { awk -v what="$1" -v maintainer='A B <a@b.example>' -f "$awk_file" "$2"; }
fail=0
changelog=$(make changelog "$work/list")
expected='kelevan (1.1.0) unstable; urgency=medium

  * Pies & <coffee>.
  * A second change, on
    two lines.

 -- A B <a@b.example>  Mon, 01 Feb 2027 12:00:00 +0000

kelevan (1.0.0) unstable; urgency=medium

  * First release.

 -- A B <a@b.example>  Sat, 12 Dec 2026 12:00:00 +0000'
[ "$changelog" = "$expected" ] || { echo "changelog:"; diff <(echo "$expected") <(echo "$changelog"); fail=1; }
appstream=$(make appstream "$work/list")
expected='    <release version="1.1.0" date="2027-02-01">
      <description>
        <ul>
          <li>Pies &amp; &lt;coffee&gt;.</li>
          <li>A second change, on two lines.</li>
        </ul>
      </description>
    </release>
    <release version="1.0.0" date="2026-12-12">
      <description>
        <p>First release.</p>
      </description>
    </release>'
[ "$appstream" = "$expected" ] || { echo "AppStream releases:"; diff <(echo "$expected") <(echo "$appstream"); fail=1; }
[ "$(make newest "$work/list")" = "1.1.0 2027-02-01" ] || { echo "newest release not 1.1.0"; fail=1; }

printf '1.0.0 2026-12-12\n* First.\n1.1.0 2027-02-01\n* Second.\n' >"$work/unordered"
if make changelog "$work/unordered" >/dev/null 2>&1; then echo "a list out of date order was taken"; fail=1; fi
exit $fail
