#!/bin/sh
# A desktop set to 200 %: with "Xft.dpi: 192" in the resources the window opens at twice its
# size, and its picture is the factor-1 picture with every pixel a clean 2 x 2 square; a
# click at the doubled place of a cell lands on that cell; --scale overrides. Both pictures
# are of the opened board at rest, the same in every run.
set -eu
GAME="$1"
PICTURES="$(cd "$(dirname "$0")/../../assets/pictures" && pwd)"
. "$(dirname "$0")/xvfb.sh"

# -noreset: the resources stay when the last program leaves the server.
start_x 1600x1200 -noreset
echo "Xft.dpi: 192" | xrdb -nocpp -merge

start_game "$GAME" --scale 1
[ "$(window_size)" = 632x566 ] || fail "--scale 1: window is $(window_size)"
wait_for_board "$WORK/one.png"
close_game

start_game "$GAME"
[ "$(window_size)" = 1264x1132 ] || fail "with Xft.dpi 192: window is $(window_size)"
wait_for_board "$WORK/two.png" 2
"$WINDOW_TESTS/board_on_screen.py" "$WINDOW" "$PICTURES" 0 0 1264 1132
close_game

# Each 2 x 2 square is one colour, whichever of its pixels is sampled ...
convert "$WORK/two.png" -sample 50% "$WORK/two-down.png"
convert "$WORK/two.png" -roll -1-1 -sample 50% "$WORK/two-down-other.png"
LAST_SHOT="$WORK/two.png"
same "$WORK/two-down.png" "$WORK/two-down-other.png" || fail "the squares of the doubled picture are not of one colour each"
# ... and the colour of the pixel it stands for.
same "$WORK/two-down.png" "$WORK/one.png" || {
    mkdir -p "$EVIDENCE"
    cp "$WORK/one.png" "$EVIDENCE/single.png"
    fail "the doubled picture is not the single one"
}
echo "scaled window ok"
