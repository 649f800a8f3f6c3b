#!/bin/sh
# A screenshot of a game in progress, for the README and the metainfo: in an X server of
# its own, the curtains open, Start, and the child finds the first few numbers by
# following the blink hint of the easy level.
# Usage: tools/make_screenshot.sh GAME OUTPUT.png
set -eu
GAME=$(realpath "$1")
OUTPUT="$2"
FOUND=5  # numbers to find before the picture is taken
WINDOW_TESTS="$(cd "$(dirname "$0")/../tests/window" && pwd)"
. "$WINDOW_TESTS/xvfb.sh"

away() { xdotool mousemove --window "$WINDOW" 560 300; }  # off the board, where no cell lights up

start_x 1024x768
start_game "$GAME"
away
wait_for_board "$WORK/opened.ppm"
xdotool mousemove --window "$WINDOW" 556 504 click 1  # Start
away

found=""
for n in $(seq "$FOUND"); do
    slot=""
    for i in $(seq 300); do
        shot "$WORK/board.ppm"
        slot=$(faces "$WORK/board.ppm" | awk -v found=" $found " "$YELLOW"' && index(found, " " NR - 1 " ") == 0 { print NR - 1; exit }')
        [ -n "$slot" ] && break
        sleep 0.05
    done
    [ -n "$slot" ] || fail "no cell blinked for number $n"
    xdotool mousemove --window "$WINDOW" $(middle "$slot") click 1
    away
    found="$found $slot"
    sleep 1.5  # the points, the cell leaving and the next question
done

shot "$WORK/screenshot.png"
close_game
convert "$WORK/screenshot.png" -strip "$OUTPUT"  # no time stamps in the file
echo "$OUTPUT: a game with $FOUND numbers found"
