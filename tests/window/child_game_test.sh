#!/bin/sh
# A child's whole easy game at the real window, heard through a real sound server: the
# release program under Xvfb, the test's own PulseAudio server, what the game plays
# recorded from the sink's monitor. Driven only from outside (child_game.py).
set -eu
GAME="$1"
ASSETS="$2"
CHILD="$(cd "$(dirname "$0")" && pwd)/child_game.py"
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/pulse_server.sh"
trap 'status=$?; stop_sound; cleanup $status' EXIT
[ -x "$GAME" ] || fail "no release program at $GAME (make release builds it)"

start_sound "$WORK/sound"
start_x 1024x768
start_recording "$WORK/heard.raw"
"$CHILD" "$GAME" "$ASSETS" "$WORK" "$WORK/heard.raw" || {
    mkdir -p "$EVIDENCE"
    cp "$WORK/heard.raw" "$EVIDENCE/heard.raw"
    cp "$WORK/timeline" "$EVIDENCE/timeline.txt" 2>/dev/null || true
    fail "the child's game went wrong"
}
