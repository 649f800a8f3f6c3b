#!/bin/sh
# Your own voice with a real window and a real sound server: the recorder under Xvfb, driven
# by keys alone, records the prompt for 3 from a microphone that hears the English built-in
# prompt (paplay into a null sink whose monitor is the default source); the take is waited
# for on disk; then the game, started with --voice, asks for 3 with it, heard in what it plays
# into the other sink. Measures the time from the end of speaking to the take saved, and the
# take's size; leaves the recorder's screenshots (real size and twice) with the evidence.
# Usage: recorder_voice_test.sh PROGRAM ASSETS
set -eu
GAME="$1"
ASSETS="$2"
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/pulse_server.sh"
. "$(dirname "$0")/microphone.sh"
trap 'status=$?; stop_sound; cleanup $status' EXIT

SPOKEN="$ASSETS/sounds/en/SOUND3.wav"  # said into the microphone: not the German line
export XDG_DATA_HOME="$WORK/data"
TAKE="$XDG_DATA_HOME/kwendo/voices/Oma/number-03.wav"
RECORDER_CAPTION="eigene Stimme aufnehmen"
GAME_CAPTION="$CAPTION"
SHOTS="$EVIDENCE/shots"

start_sound "$WORK/sound"
[ "$SOUND_VIA" = pulseaudio ] || { echo "skipped: a microphone needs a sound server"; exit 77; }
start_microphone
start_x 1400x1200  # room for the recorder at twice its size

key() { xdotool key --delay 80 "$@"; }

# recorder_shot NAME: the recorder's window as it shows now, kept with the evidence.
recorder_shot() {
    mkdir -p "$SHOTS"
    shot "$WORK/$1.png"
    convert "$WORK/$1.png" -strip "$SHOTS/$1.png"
}
close_program() {
    "$WINDOW_TESTS/close_window.py" "$WINDOW"
    wait_for 20 "the program's end" program_ended
}
program_ended() {
    seen "$(game_state)"
    ! running "$GAME_PID"
}

# The recorder at real size for a new voice, "Stimme 1" until named Oma in its field (typed
# text, as the keyboard gives it); back on the lines, the prompt for 3 is the fourth.
CAPTION="$RECORDER_CAPTION"
start_game "$GAME" --record-voice
xdotool windowfocus --sync "$WINDOW"
recorder_shot recorder
key Tab End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 80 Oma
key Return Down Down Down space
wait_for 20 "the recorder listening" recorder_listens
speak "$SPOKEN"
spoken=$(now_ms)
wait_for 30 "the take on disk" take_kept "$TAKE"
saved=$(stat -c %.3Y "$TAKE" | tr -d .)
size=$(stat -c %s "$TAKE")
recorder_shot recorder-take
# The speech ended before paplay did, by the recording's own quiet at its end (frames of
# 10 ms under 1 % of full scale).
quiet_end=$(/usr/bin/python3 -c "
import sys
import numpy as np
sys.path.insert(0, '$WINDOW_TESTS')
from recorded_sound import read_wave
x, rate = read_wave('$SPOKEN')
f = rate // 100
loud = [i for i in range(0, len(x) - f, f) if np.sqrt(np.mean(x[i:i + f] ** 2)) >= 0.01]
print(int((len(x) - loud[-1] - f) * 1000 / rate))")
after=$((saved - spoken + quiet_end))
echo "the take saved $after ms after the end of speech ($((saved - spoken)) ms after paplay ended); $size bytes"
# A second of quiet ends the take (exactly so in the recorder's own tests; here paplay's end
# tells the end of speech only to a few tenths), and what follows it is quick; the take holds
# all of the second of speech.
[ "$after" -lt 4000 ] || fail "the take was saved $after ms after the end of speech"
[ "$size" -gt $((44 + 2 * 22050)) ] || fail "the take is $size bytes: less than the second of speech"
close_program

# Twice as large, as a high-density screen shows it.
start_game "$GAME" --record-voice Oma --scale 2
recorder_shot recorder-scale-2
[ "$(window_size)" = "1264x1132" ] || fail "the recorder at twice its size is $(window_size)"
close_program

# The game with the voice: the easy level asks 0, 1, 2, 3 in turn; left alone, each question
# passes after sixteen seconds, and the fourth is the take.
CAPTION="$GAME_CAPTION"
start_recording "$WORK/heard.raw"
start_game "$GAME" --voice Oma
wait_for_board "$WORK/opened.ppm"
xdotool mousemove --window "$WINDOW" 556 504 click 1  # Start
started=$(now_ms)
take_played() {
    said=$("$WINDOW_TESTS/take_heard.py" "$WORK/heard.raw" "$TAKE" 2>&1) && return
    seen "$(($(now_ms) - started)) ms after Start: $said; $(game_state)"
    return 1
}
# What was heard goes with the evidence should the take not be among it.
keep_heard() { mkdir -p "$EVIDENCE" && cp "$WORK/heard.raw" "$TAKE" "$EVIDENCE/"; }
trap 'status=$?; [ "$status" = 0 ] || keep_heard; stop_sound; cleanup $status' EXIT
wait_for 120 "the game asking for 3 with the recorded take" take_played
echo "$said"
close_program
stop_recording

