#!/bin/sh
# A picture of the recorder for the README: under Xvfb, beside a sound server of its own whose
# microphone hears the English built-in prompts, the first four lines recorded by keys alone
# for the voice "Oma", the fourth still chosen.
# Usage: tools/make_recorder_screenshot.sh PROGRAM OUTPUT.png
set -eu
GAME=$(realpath "$1")
OUTPUT="$2"
ASSETS="$(cd "$(dirname "$0")/../assets" && pwd)"
WINDOW_TESTS="$(cd "$(dirname "$0")/../tests/window" && pwd)"
. "$WINDOW_TESTS/xvfb.sh"
. "$WINDOW_TESTS/pulse_server.sh"
. "$WINDOW_TESTS/microphone.sh"
trap 'status=$?; stop_sound; cleanup $status' EXIT

start_sound "$WORK/sound"
[ "$SOUND_VIA" = pulseaudio ] || fail "no sound server to record from"
start_microphone
export XDG_DATA_HOME="$WORK/data"
CAPTION="eigene Stimme aufnehmen"
start_x 1024x768
start_game "$GAME" --record-voice Oma
xdotool windowfocus --sync "$WINDOW"
for n in 0 1 2 3; do
    [ "$n" = 0 ] || xdotool key Down
    xdotool key space
    wait_for 20 "the recorder listening" recorder_listens
    speak "$ASSETS/sounds/en/SOUND$n.wav"
    wait_for 30 "the take of line $n" take_kept "$XDG_DATA_HOME/kwendo/voices/Oma/number-0$n.wav"
done
sleep 0.5  # the news of the last take on show
shot "$WORK/recorder.png"
"$WINDOW_TESTS/close_window.py" "$WINDOW"
convert "$WORK/recorder.png" -strip "$OUTPUT"  # no time stamps in the file
echo "$OUTPUT: the recorder with four lines recorded"
