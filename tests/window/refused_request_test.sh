#!/bin/sh
# A request the X server refuses, about a window that has just gone, answered as the program
# closes its display: it ends with status 0 and prints no X error.
set -eu
PROBE="$1"
. "$(dirname "$0")/xvfb.sh"
start_x 320x240
status=0
"$PROBE" >"$WORK/out" 2>&1 || status=$?
[ "$status" = 0 ] || fail "exit status $status: $(cat "$WORK/out")"
grep -q "X Error" "$WORK/out" && fail "an X error was printed: $(cat "$WORK/out")"
echo "ended cleanly"
