#!/bin/sh
# The game and its sound device: when the device fails to open, when it goes away while a
# sound plays, when there is no sound server at all and when the server has no sink, the
# game goes on in silence, says so in one line at most, and its sounds are heard again as
# soon as the device is back. A PulseAudio server of the
# test's own; what the game plays is recorded from the device's monitor.
set -eu
GAME="$1"
ASSETS="$(cd "$(dirname "$0")/../../assets" && pwd)"
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/pulse_server.sh"
trap 'status=$?; stop_sound; cleanup $status' EXIT

start_sound "$WORK/sound"
[ "$SOUND_VIA" = pulseaudio ] || { echo "skipped: a device comes and goes only on a sound server"; exit 77; }
start_x 1024x768

LEVEL_EASY="551 116"    # the level buttons: a click sound, whatever else goes on
LEVEL_MIDDLE="551 186"
START="556 504"
BAR="552 327"           # within the progress bar, which only the lower levels show

click() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; }

still_running() { running "$GAME_PID" || fail "the game has ended: $(cat "$WORK/game.log")"; }

# Whatever the sound library thinks of a missing device, the game says one line about it.
said_at_most_one_line() {
    [ "$(wc -l <"$WORK/game.log")" -le 1 ] || fail "the game said more than one line: $(cat "$WORK/game.log")"
}

# middle_level: a click on the middle level, taken once the progress bar shows: its click
# sound has been played, or found no device, by then.
middle_level() {
    click $LEVEL_MIDDLE
    wait_for 20 "the progress bar of the middle level" bar_shown
}
bar_shown() {
    shot "$WORK/now.png"
    LAST_SHOT="$WORK/now.png"
    colour=$(pixel "$WORK/now.png" $BAR)
    seen "at the progress bar: $colour; $(game_state)"
    [ "$colour" != "$WINDOW_COLOUR" ]
}

# listen X Y FILE WHAT [again]: a click there plays the click sound, heard in what the
# device's monitor records within 20 s. With "again" the child clicks again every two
# seconds while it is not heard: a device that has come back is looked for at the next
# sound a second after the last look, and a busy machine's sound library may not yet have
# let the lost one go.
listen() {
    start_recording "$3" 20
    click "$1" "$2"
    clicks=1 clicked=$(now_ms)
    wait_for 20 "$4: the click sound heard" click_heard "$@"
    stop_recording
    echo "heard: $4 (clicks: $clicks)"
}
click_heard() {
    heard "$3" SOUND16 0.15 && return
    if [ "${5:-}" = again ] && [ $(($(now_ms) - clicked)) -ge 2000 ]; then
        click "$1" "$2"
        clicks=$((clicks + 1)) clicked=$(now_ms)
    fi
    return 1
}

# The game starts, takes a click and goes on in silence, saying at most one line of it.
plays_silently() {
    start_game "$GAME"
    middle_level
    still_running
    said_at_most_one_line
    close_game
}

# A device that fails to open: the game goes on in silence and ends cleanly.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/no such folder/sound"
plays_silently
export SDL_AUDIODRIVER=pulseaudio

start_game "$GAME"
listen $LEVEL_EASY "$WORK/first.raw" "a click"

# The device goes away while a sound plays, and comes back.
listen $START "$WORK/start.raw" "Start, before its long jingle"
unplug_sink  # during the jingle
middle_level
still_running
plug_sink
listen $LEVEL_EASY "$WORK/back.raw" "a click once the device is back" again
close_game

# No sound server at all, the game choosing its sound driver itself as on a desktop: the
# sound library looks for a card too, and keeps quiet about finding none.
stop_sound
unset SDL_AUDIODRIVER
plays_silently

# No sound server when the game starts; it comes later, at the same place.
export SDL_AUDIODRIVER=pulseaudio
start_game "$GAME"
middle_level
still_running
start_sound "$WORK/sound"
listen $LEVEL_EASY "$WORK/server.raw" "a click once the server has come" again
close_game

# A server with no sink at all, as on a machine without a sound card; a sink comes later.
stop_sound
start_sound "$WORK/sound" without-sink
unset SDL_AUDIODRIVER
start_game "$GAME"
middle_level
still_running
said_at_most_one_line
plug_sink
listen $LEVEL_EASY "$WORK/sink.raw" "a click once the sink has come" again
close_game
echo "sound device ok"
