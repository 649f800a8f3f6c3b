#!/bin/sh
# Two switches in a real X server, played with keys alone (xdotool key: no pointer moves, no
# clicks, and no mouse needed): Start is lit between games and Enter starts; the blue frame
# lights the first row; Space steps down the rows and along the cells, Enter chooses, and on
# the easy level the cells 0, 1 and 2 leave the board one after the other; after each answer
# the first row is lit again.
set -eu
GAME="$1"
PICTURES="$(cd "$(dirname "$0")/../../assets/pictures" && pwd)"
. "$(dirname "$0")/xvfb.sh"

signatures ZB >"$WORK/orange"
signatures ZA >"$WORK/yellow"
# slot_of CELL FACES: the slot where that cell stands, by either face; nothing when it is gone.
slot_of() {
    awk -v orange="$(sed -n "$(($1 + 1))p" "$WORK/orange")" -v yellow="$(sed -n "$(($1 + 1))p" "$WORK/yellow")" \
        '(NR <= 16 && $0 == orange) || (NR > 16 && $0 == yellow) { print (NR - 1) % 16; exit }' "$2"
}
BLUE="0,56,200"
# The frame's blue along the top edge of a row, of a slot, of the Start button.
row_frame() { echo "240 $((90 + 108 * $1))"; }
key() { xdotool key --delay 80 "$@"; }
LAST_SHOT="$WORK/now.png"

start_x 1024x768
start_game "$GAME" --access two-switches
xdotool windowfocus --sync "$WINDOW"
wait_for_board "$WORK/open.png"
check_pixels "$WORK/open.png" <<EOF || fail "Start is not lit between games"
556 474 $BLUE frame above Start
$(row_frame 0) !$BLUE no frame on the board yet
EOF

key Return
# The start's pause and shuffle, then the first number is asked and the first row lit.
ready() {
    shot "$WORK/now.png"
    cell_faces "$WORK/now.png" >"$WORK/faces.new"
    frame=$(pixel "$WORK/now.png" $(row_frame 0))
    if cmp -s "$WORK/faces.new" "$WORK/faces"; then faces="standing still"; else faces=moving; fi
    seen "at the first row's frame: $frame; the faces $faces; $(game_state)"
    mv "$WORK/faces.new" "$WORK/faces"
    [ "$frame" = "$BLUE" ] && [ "$faces" = "standing still" ]
}
: >"$WORK/faces"
wait_for 60 "the first row lit, the cells at rest" ready
echo "Start by Enter; the first row lit"

# gone_by_keys CELL: the chosen cell has left the board.
gone_by_keys() {
    shot "$WORK/now.png"
    cell_faces "$WORK/now.png" >"$WORK/faces"
    seen "cell $1 on slot $(slot_of "$1" "$WORK/faces"); $(game_state)"
    [ -z "$(slot_of "$1" "$WORK/faces")" ]
}
for cell in 0 1 2; do
    # After each answer the scan begins again on the first row.
    wait_for 20 "the first row lit for cell $cell" ready
    slot=$(slot_of "$cell" "$WORK/faces")
    [ -n "$slot" ] || fail "cell $cell is not on the board"
    # Space to the cell's row, Enter, Space to the cell.
    row=$((slot / 4)) column=$((slot % 4))
    [ "$row" -gt 0 ] && key $(yes space | head -$row)
    key Return
    # Found cells are passed over: count the cells still standing before it in its row.
    before=0
    for c in $(seq 0 $((column - 1))); do
        s=$((row * 4 + c))
        sed -n "$((s + 1))p;$((s + 17))p" "$WORK/faces" | grep -qxF -f "$WORK/orange" -f "$WORK/yellow" && before=$((before + 1))
    done
    [ "$before" -gt 0 ] && key $(yes space | head -$before)
    key Return
    wait_for 20 "cell $cell leaving the board" gone_by_keys "$cell"
    echo "cell $cell (slot $slot) found by keys: $row and $before steps"
done
close_game
