#!/bin/sh
# The Windows program's sound under Wine. Without any sound server Windows has no device:
# the game opens and plays on in silence, saying so in one line. With the test's own
# PulseAudio server, which Wine plays into, the opening's swoosh is heard on the null
# sink's monitor.
# Usage: sound_test.sh KWENDO.EXE WINE-DIR FRAMES-DIR ASSETS
set -eu
EXE=$1 FRAMES=$3 ASSETS=$4
. "$(dirname "$0")/wine_test.sh"
. "$WINDOW_TESTS/pulse_server.sh"
wine_session "$2"
# The silent stream ends first, and may have ended already: a kill in vain must not end the
# test before its X server, Wine and the sound server are stopped.
trap 'status=$?; [ "$status" = 0 ] || keep_evidence "exit status $status"; [ -z "${SILENCE_PID:-}" ] || kill "$SILENCE_PID" 2>/dev/null || true; stop_sound; wineserver -k 2>/dev/null || true; cleanup $status' EXIT
wine_language de_DE
# SDL's own choice of Windows' drivers. First, a server that is not there (named, so that
# none is started in its place).
unset SDL_AUDIODRIVER
export PULSE_SERVER="unix:$WORK/no-server"

# wait_for_opening: the opened board stands, as the Linux program shows it.
wait_for_opening() { wait_for_frame 60 "the opened board" "$FRAMES/after-opening-de.ppm"; }

start_x 1024x768
start_game wine "$EXE"
wait_for_opening
running "$GAME_PID" || fail "the game has ended: $(cat "$WORK/game.log")"
said=$(grep -c "kwendo: no sound device" "$WORK/game.log" || true)
[ "$said" = 1 ] || fail "said $said times that there is no sound device: $(cat "$WORK/game.log")"
close_game
echo "without a sound server: silent, said once"

start_sound "$WORK/sound"
[ "$SOUND_VIA" = pulseaudio ] || fail "no PulseAudio server for Wine to play into"
unset SDL_AUDIODRIVER
# A null sink's monitor is heard only while something plays: a silent stream keeps it going.
pacat --device=kw --raw --format=s16le --rate=44100 --channels=2 </dev/zero &
SILENCE_PID=$!
start_recording "$WORK/heard.raw"
start_game wine "$EXE"
wait_for_opening
stop_recording
close_game
"$WINDOW_TESTS/recorded_sound.py" "$WORK/heard.raw" "$ASSETS" SOUND26 0.5 >"$WORK/last-state" 2>&1 || {
    mkdir -p "$EVIDENCE"
    cp "$WORK/heard.raw" "$EVIDENCE/heard.raw"
    fail "the swoosh did not reach the sound server"
}
echo "wine sound ok"
