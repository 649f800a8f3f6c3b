#!/bin/sh
# A child's whole easy game at the real window, heard through a real sound server: the
# release program under Xvfb, PulseAudio with a null sink of the test's own, what the game
# plays recorded from the sink's monitor. Driven only from outside (child_game.py).
set -eu
GAME="$1"
ASSETS="$2"
CHILD="$(cd "$(dirname "$0")" && pwd)/child_game.py"
. "$(dirname "$0")/xvfb.sh"
[ -x "$GAME" ] || fail "no release program at $GAME (make release builds it)"

export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --log-target=stderr \
    -L "module-null-sink sink_name=kw rate=44100 channels=1" -L module-native-protocol-unix \
    >"$WORK/pulse.log" 2>&1 &
PULSE_PID=$!
cleanup_sound() {
    [ -n "${RECORDER_PID:-}" ] && kill "$RECORDER_PID" 2>/dev/null || true
    kill "$PULSE_PID" 2>/dev/null || true
    cleanup
}
trap cleanup_sound EXIT
for i in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || fail "no sound server: $(cat "$WORK/pulse.log")"
pactl set-default-sink kw
parec -d kw.monitor --format=s16le --rate=44100 --channels=1 --raw >"$WORK/heard.raw" 2>"$WORK/parec.log" &
RECORDER_PID=$!

start_x 1024x768
"$CHILD" "$GAME" "$ASSETS" "$WORK" "$WORK/heard.raw" || {
    cp "$WORK/heard.raw" /tmp/kwendo-child-game-heard.raw
    cp "$WORK/timeline" /tmp/kwendo-child-game-timeline
    cp "$WORK/game.log" /tmp/kwendo-child-game.log
    exit 1
}
