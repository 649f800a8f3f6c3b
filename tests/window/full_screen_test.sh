#!/bin/sh
# Full screen: the window fills the screen, the board centred on the window colour, crisp
# at a whole factor that fills nine tenths of the screen's height, else smoothly scaled to
# fill it; with a window manager and without one (a kiosk). Clicks beside the board go
# nowhere, clicks on it land where the child sees them, and "Fertig" still ends the program.
set -eu
GAME="$1"
PICTURES="$(cd "$(dirname "$0")/../../assets/pictures" && pwd)"
. "$(dirname "$0")/xvfb.sh"

# Screens no whole factor fills: the board as wide and high as it shows on each, and where.
while read -r screen board at; do
    for manager in yes no; do
        echo "$screen, window manager: $manager"
        start_x "$screen"
        [ "$manager" = yes ] && start_wm
        start_game "$GAME" --fullscreen
        wait_for_size "$screen"
        "$WINDOW_TESTS/board_on_screen.py" root "$PICTURES" $(echo "$at" | tr , ' ') $(echo "$board" | tr x ' ')
        close_game
        for pid in ${WM_PID:-} $XVFB_PID; do kill "$pid"; wait "$pid" 2>/dev/null || true; done
        WM_PID=""
    done
done <<EOF
1366x768 858x768 254,0
1920x1080 1206x1080 357,0
EOF

start_x 1600x1200
start_wm
start_game "$GAME" --fullscreen
wait_for_size 1600x1200

# 1600 x 1200 holds the 632 x 566 board twice, at 168, 34.
at() { echo "$((168 + 2 * $1)) $((34 + 2 * $2))"; }  # board pixel -> screen pixel
region() { echo "$((2 * $3))x$((2 * $4))+$((168 + 2 * $1))+$((34 + 2 * $2))"; }  # board rectangle
LAST_SHOT="$WORK/full.ppm"
doubled() {
    shot "$WORK/full.ppm"
    ring=$(pixel "$WORK/full.ppm" $(at 20 300))
    seen "where the board's frame ring would be doubled: $ring; $(game_state)"
    [ "$ring" = "255,152,102" ]
}
wait_for 20 "the board drawn doubled" doubled
failed=0
check_pixels "$WORK/full.ppm" <<EOF || failed=1
0 0 $WINDOW_COLOUR screen corner, top left
1599 1199 $WINDOW_COLOUR screen corner, bottom right
167 600 $WINDOW_COLOUR left of the board
1432 600 $WINDOW_COLOUR right of the board
800 33 $WINDOW_COLOUR above the board
800 1166 $WINDOW_COLOUR below the board
$(at 3 300) $WINDOW_COLOUR window colour on the board
$(at 20 300) 255,152,102 board frame ring, left
$(at 468 300) 255,152,102 board frame ring, right
$(at 250 556) 212,208,200 status bar face, the empty panel
EOF
convert "$WORK/full.ppm" -crop "$(region 0 0 632 566)" +repage -sample 50% "$WORK/board.ppm"
convert "$WORK/full.ppm" -crop "$(region 0 0 632 566)" +repage -roll -1-1 -sample 50% "$WORK/board-other.ppm"
same "$WORK/board.ppm" "$WORK/board-other.ppm" || { echo "the board's pixels are not clean squares"; failed=1; }
[ "$failed" = 0 ] || fail "the board is not doubled in the middle of the screen"

button() { convert "$1" -crop "$(region "$2" "$3" "$4" "$5")" +repage "$6"; }
FERTIG="16 8 105 57"
LEICHT="488 86 127 60"
MITTEL="488 156 127 60"
button "$WORK/full.ppm" $FERTIG "$WORK/fertig-before.ppm"
button "$WORK/full.ppm" $MITTEL "$WORK/mittel-before.ppm"
button "$WORK/full.ppm" $LEICHT "$WORK/leicht-before.ppm"

# Beside the board, level with "Fertig": where the board's own pixels would put "Fertig"
# if the board's place on the screen were forgotten.
xdotool mousemove --window "$WINDOW" 100 106 click 1
# On the middle level button: it goes down, the easy one comes up. Once it has, the click
# before it has been taken too.
xdotool mousemove --window "$WINDOW" $(at 551 186) click 1
LAST_SHOT="$WORK/after.ppm"
levels_swapped() {
    shot "$WORK/after.ppm"
    button "$WORK/after.ppm" $MITTEL "$WORK/mittel-after.ppm"
    button "$WORK/after.ppm" $LEICHT "$WORK/leicht-after.ppm"
    seen "the middle level button $(same "$WORK/mittel-before.ppm" "$WORK/mittel-after.ppm" && echo "as before" || echo changed)," \
        "the easy one $(same "$WORK/leicht-before.ppm" "$WORK/leicht-after.ppm" && echo "as before" || echo changed); $(game_state)"
    ! same "$WORK/mittel-before.ppm" "$WORK/mittel-after.ppm" && ! same "$WORK/leicht-before.ppm" "$WORK/leicht-after.ppm"
}
wait_for 20 "the middle level button going down and the easy one coming up" levels_swapped
button "$WORK/after.ppm" $FERTIG "$WORK/fertig-after.ppm"
same "$WORK/fertig-before.ppm" "$WORK/fertig-after.ppm" || fail "a click beside the board reached \"Fertig\""

# "Fertig": the curtains close, the farewell plays, and the program ends.
xdotool mousemove --window "$WINDOW" $(at 68 36) click 1
wait_for_end 20
echo "full screen ok"
