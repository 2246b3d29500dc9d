#!/usr/bin/env bash
# Debian's hardening in the packaged programs. hardening-check fails on any
# "no". Where it has nothing to look at it says "unknown": for stack clash it
# knows only the probe loop of a variable-size allocation (we have none), and
# fortifying has nothing to protect in a program that calls no such libc
# function (the message tool). So every frame of a page or more is checked
# here to be taken a page at a time, each page touched as it is taken.
set -uo pipefail
hardening-check "$@" || exit 1
status=0
for program in "$@"; do
  unprobed=$(objdump -d --no-show-raw-insn -M intel "$program" | awk '
    taken { if ($0 !~ /\tor +QWORD PTR \[rsp[^]]*\],0x0$/) print taken; taken = "" }
    # Four to eight hex digits: a page (0x1000) or more; sixteen are a
    # negative number, the stack given back.
    /\tsub +rsp,0x[0-9a-f]+$/ {
      digits = $NF; sub(/.*,0x/, "", digits)
      if (length(digits) >= 4 && length(digits) <= 8) taken = $0
    }')
  if [ -n "$unprobed" ]; then
    echo "$program: stack frames taken without probes:"
    echo "$unprobed"
    status=1
  fi
done
exit $status
