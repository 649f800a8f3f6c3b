# Sourced by the tests that listen: a PulseAudio server of the test's own, with a null
# sink "kw" that the game plays into and a recorder on its monitor. Where no server can
# start, the game plays into SDL's disk driver instead, and the test says so. Recordings
# are raw: signed 16-bit little-endian, stereo, 44100 Hz.
#
#   start_sound DIR [without-sink]  the server, its runtime folder in DIR; SOUND_VIA tells
#                         which way. Without a sink it has nowhere to play until plug_sink
#   start_recording FILE [LATENCY_MS]  returns once it records; call it before the game
#                         starts (the disk driver writes from the game's first sound on).
#                         A short latency for short listens: the server's usual one holds
#                         back the last second or two until the recorder ends
#   stop_recording        the file is whole once this returns
#   heard FILE NAME SECONDS  the beginning of the game's recording NAME is in FILE so far
#   unplug_sink, plug_sink   the game's sound device goes away and comes back (server only)
#   stop_sound            ends the server and the recorder; call it when the test ends

start_sound() {
    SOUND_DIR="$1"
    mkdir -p -m 700 "$SOUND_DIR"
    # Its own runtime, home and socket: nothing of the machine's sound setup is used or changed.
    HOME="$SOUND_DIR" XDG_RUNTIME_DIR="$SOUND_DIR" XDG_CONFIG_HOME="$SOUND_DIR" \
        pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --log-target=stderr \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$SOUND_DIR/native" \
        >"$SOUND_DIR/server.log" 2>&1 &
    PULSE_PID=$!
    export PULSE_SERVER="unix:$SOUND_DIR/native" PULSE_COOKIE="$SOUND_DIR/cookie"
    wait_for 30 "the sound server's first answer" sound_server_answered
    if pactl info >/dev/null 2>&1 && { [ "${2:-}" = without-sink ] || plug_sink; }; then
        SOUND_VIA=pulseaudio
        export SDL_AUDIODRIVER=pulseaudio
    else
        kill "$PULSE_PID" 2>/dev/null || true
        PULSE_PID=""
        SOUND_VIA=disk
        export SDL_AUDIODRIVER=disk
        echo "no sound server ($(grep '^E:' "$SOUND_DIR/server.log" | head -1)); the game plays into SDL's disk driver"
    fi
}

# sound_server_answered: the server answers, or has ended (it cannot start here).
sound_server_answered() {
    pactl info >/dev/null 2>&1 && return
    seen "no answer from the sound server; it said: $(tail -3 "$SOUND_DIR/server.log")"
    ! running "$PULSE_PID"
}

plug_sink() {
    pactl load-module module-null-sink sink_name=kw rate=44100 channels=2 >/dev/null && pactl set-default-sink kw
}

unplug_sink() {
    pactl unload-module module-null-sink
}

start_recording() {
    if [ "$SOUND_VIA" = disk ]; then
        export SDL_DISKAUDIOFILE="$1"
    else
        parec -d kw.monitor ${2:+--latency-msec=$2} --fix-rate --format=s16le --rate=44100 --channels=2 --raw >"$1" &
        RECORDER_PID=$!
        # The monitor delivers only after a while; what plays before is lost.
        wait_for 20 "the recorder's first sound" recording_begun "$1"
    fi
}
recording_begun() {
    seen "nothing recorded yet"
    [ -s "$1" ]
}

# heard FILE NAME SECONDS: the first SECONDS of the game's recording NAME are in what FILE
# holds so far (recorded_sound.py, on the recordings under $ASSETS); else seen tells how near.
heard() {
    said=$("$WINDOW_TESTS/recorded_sound.py" "$1" "$ASSETS" "$2" "$3" 2>&1) && return
    seen "$said"
    return 1
}

stop_recording() {
    [ -n "${RECORDER_PID:-}" ] || return 0
    sleep 0.2  # what the sink has played is on its way to the recorder
    kill -INT "$RECORDER_PID" 2>/dev/null || true
    wait "$RECORDER_PID" 2>/dev/null || true
    RECORDER_PID=""
}

stop_sound() {
    stop_recording
    [ -n "${PULSE_PID:-}" ] && kill "$PULSE_PID" 2>/dev/null || true
    PULSE_PID=""
}
