# Makes the Debian changelog (-v what=changelog, with -v maintainer=...) or the
# AppStream <release> elements (-v what=appstream) from releases.txt, newest
# first; -v what=newest prints the newest release's version and date.
function fail(text) { print "releases: line " NR ": " text > "/dev/stderr"; failed = 1; exit 1 }
function xml(text) {
  gsub(/&/, "\\&amp;", text); gsub(/</, "\\&lt;", text); gsub(/>/, "\\&gt;", text)
  return text
}
function finish(   i, cmd, stamp) {
  if (version == "") return
  if (items == 0) fail("release " version " lists no changes")
  if (what == "changelog") {
    cmd = "date -R -u -d '" date " 12:00'"
    if ((cmd | getline stamp) <= 0) fail("no date from: " cmd)
    close(cmd)
    if (count > 1) print ""
    print "kelevan (" version ") unstable; urgency=medium"
    print ""
    for (i = 1; i <= lines; i++) print line[i]
    print ""
    print " -- " maintainer "  " stamp
  } else if (what == "appstream") {
    print "    <release version=\"" version "\" date=\"" date "\">"
    print "      <description>"
    if (items == 1) {
      print "        <p>" xml(item[1]) "</p>"
    } else {
      print "        <ul>"
      for (i = 1; i <= items; i++) print "          <li>" xml(item[i]) "</li>"
      print "        </ul>"
    }
    print "      </description>"
    print "    </release>"
  } else if (what == "newest" && count == 1) {
    print version " " date
  }
  version = ""
}
/^#/ || /^[ \t]*$/ { next }
/^[0-9]/ {
  finish()
  if (NF != 2 || $2 !~ /^[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]$/) fail("not \"version YYYY-MM-DD\": " $0)
  if (previous != "" && $2 > previous) fail("release " $1 " is newer than the one above it")
  version = $1; date = $2; previous = $2; count++; items = 0; lines = 0
  next
}
/^\* / {
  if (version == "") fail("a change before any release")
  item[++items] = substr($0, 3)
  line[++lines] = "  " $0
  next
}
/^  [^ ]/ {
  if (items == 0) fail("a continuation line without a change")
  item[items] = item[items] " " substr($0, 3)
  line[++lines] = "  " $0
  next
}
{ fail("not a release, a change or its continuation: " $0) }
END {
  if (failed) exit 1
  finish()
  if (count == 0) { print "releases: no release in the list" > "/dev/stderr"; exit 1 }
}
