#!/bin/sh
# The heavy tests three times over, two at a time, beside stress-ng keeping both cores half
# busy, as a loaded two-core machine is: tools/test-under-load.sh BUILD-DIR [ctest options].
# A failed test is not run again: an assertion that fails once is a fault to mend.
set -eu
BUILD=$1
shift
stress-ng --cpu 2 --cpu-load 50 --quiet &
STRESS=$!
trap 'kill "$STRESS" 2>/dev/null || true; wait "$STRESS" 2>/dev/null || true' EXIT
cd "$BUILD"
ctest -L heavy --repeat until-fail:3 -j 2 --output-on-failure "$@"
