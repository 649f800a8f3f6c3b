#!/bin/sh
# The game and its sound device: when the device fails to open, when it goes away while a
# sound plays, when there is no sound server at all and when the server has no sink, the
# game goes on in silence, says so in one line at most, and its sounds are heard again as
# soon as the device is back. A PulseAudio server of the
# test's own; what the game plays is recorded from the device's monitor.
set -eu
GAME="$1"
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/pulse_server.sh"
trap 'status=$?; stop_sound; cleanup $status' EXIT

start_sound "$WORK/sound"
[ "$SOUND_VIA" = pulseaudio ] || { echo "skipped: a device comes and goes only on a sound server"; exit 77; }
start_x 1024x768

LEVEL_EASY="551 116"  # the level button "leicht": a click sound, whatever else goes on
START="556 504"

click() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; }

still_running() { kill -0 "$GAME_PID" 2>/dev/null || fail "the game has ended: $(cat "$WORK/game.log")"; }

# Whatever the sound library thinks of a missing device, the game says one line about it.
said_at_most_one_line() {
    [ "$(wc -l <"$WORK/game.log")" -le 1 ] || fail "the game said more than one line: $(cat "$WORK/game.log")"
}

# expect_heard FILE WHAT: the recording holds more than silence.
expect_heard() {
    peak=$(python3 -c 'import array, sys; print(max(map(abs, array.array("h", open(sys.argv[1], "rb").read())), default=0))' "$1")
    [ "$peak" -gt 1000 ] || fail "not heard: $2 (peak $peak)"
    echo "heard: $2 (peak $peak)"
}

# click_and_listen X Y FILE WHAT: what a click plays is heard.
click_and_listen() {
    start_recording "$3" 20
    click "$1" "$2"
    sleep 0.6
    stop_recording
    expect_heard "$3" "$4"
}

# The game starts, takes a click and goes on in silence, saying at most one line of it.
plays_silently() {
    start_game "$GAME"
    click $LEVEL_EASY
    sleep 0.5
    still_running
    said_at_most_one_line
    close_game
}

# A device that fails to open: the game goes on in silence and ends cleanly.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/no such folder/sound"
plays_silently
export SDL_AUDIODRIVER=pulseaudio

start_game "$GAME"
click_and_listen $LEVEL_EASY "$WORK/first.raw" "a click"

# The device goes away while a sound plays, and comes back.
click_and_listen $START "$WORK/start.raw" "Start, before its long jingle"
unplug_sink  # during the jingle
sleep 1.5
click $LEVEL_EASY
sleep 0.5
still_running
plug_sink
sleep 1  # a missing device is looked for once a second
click_and_listen $LEVEL_EASY "$WORK/back.raw" "a click once the device is back"
close_game

# No sound server at all, the game choosing its sound driver itself as on a desktop: the
# sound library looks for a card too, and keeps quiet about finding none.
stop_sound
unset SDL_AUDIODRIVER
plays_silently

# No sound server when the game starts; it comes later, at the same place.
export SDL_AUDIODRIVER=pulseaudio
start_game "$GAME"
click $LEVEL_EASY
sleep 0.5
still_running
start_sound "$WORK/sound"
sleep 1  # a missing device is looked for once a second
click_and_listen $LEVEL_EASY "$WORK/server.raw" "a click once the server has come"
close_game

# A server with no sink at all, as on a machine without a sound card; a sink comes later.
stop_sound
start_sound "$WORK/sound" without-sink
unset SDL_AUDIODRIVER
start_game "$GAME"
click $LEVEL_EASY
sleep 0.5
still_running
said_at_most_one_line
plug_sink
sleep 1
click_and_listen $LEVEL_EASY "$WORK/sink.raw" "a click once the sink has come"
close_game
echo "sound device ok"
