#!/bin/sh
# SDL's PulseAudio driver beside a server without a sink, and once a sink has come: it
# starts and ends cleanly (SDL 2.26 by itself copies the missing sink's name and crashes).
# Usage: sink_less_server_test.sh PROBE
set -eu
PROBE="$1"
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/pulse_server.sh"
trap 'status=$?; stop_sound; cleanup $status' EXIT

start_sound "$WORK/sound" without-sink
[ "$SOUND_VIA" = pulseaudio ] || { echo "skipped: no PulseAudio server here"; exit 77; }
# start_audio WHAT: the probe ends with status 0 on SDL's PulseAudio driver.
start_audio() {
    status=0
    "$PROBE" >"$WORK/game.log" 2>&1 || status=$?
    [ "$status" = 0 ] && grep -q "^pulseaudio:" "$WORK/game.log" ||
        fail "$1: exit status $status: $(cat "$WORK/game.log")"
    echo "$1: $(cat "$WORK/game.log")"
}
start_audio "no sink"
plug_sink
start_audio "a sink"
echo "sink-less server ok"
