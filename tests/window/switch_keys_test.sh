#!/bin/sh
# Two switches in a real X server, played with keys alone (xdotool key: no pointer moves, no
# clicks, and no mouse needed): Start is lit between games and Enter starts; the blue frame
# lights the first row; Space steps down the rows and along the cells, Enter chooses, and on
# the easy level the cells 0, 1 and 2 leave the board one after the other; after each answer
# the first row is lit again. A screenshot of the lit row is kept for a look.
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
key() { xdotool key --delay 80 "$@"; sleep 0.15; }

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
ready=""
for i in $(seq 100); do
    sleep 0.1
    shot "$WORK/now.png"
    cell_faces "$WORK/now.png" >"$WORK/faces.new"
    if [ "$(pixel "$WORK/now.png" $(row_frame 0))" = "$BLUE" ] && cmp -s "$WORK/faces.new" "${WORK}/faces" 2>/dev/null; then
        ready=yes
        break
    fi
    mv "$WORK/faces.new" "$WORK/faces"
done
[ -n "$ready" ] || { cp "$WORK/now.png" /tmp/kwendo-switch-keys-failed.png; fail "no lit first row after Start"; }
cp "$WORK/now.png" /tmp/kwendo-switch-keys-first-row.png
echo "Start by Enter; the first row lit"

for cell in 0 1 2; do
    shot "$WORK/now.png"
    cell_faces "$WORK/now.png" >"$WORK/faces"
    slot=$(slot_of "$cell" "$WORK/faces")
    [ -n "$slot" ] || { cp "$WORK/now.png" /tmp/kwendo-switch-keys-failed.png; fail "cell $cell is not on the board"; }
    # The first row holding a cell is lit; Space to the cell's row, Enter, Space to the cell.
    row=$((slot / 4)) column=$((slot % 4))
    shot "$WORK/now.png"
    lit=$(for r in 0 1 2 3; do [ "$(pixel "$WORK/now.png" $(row_frame "$r"))" = "$BLUE" ] && echo "$r"; done | head -1)
    [ -n "$lit" ] || { cp "$WORK/now.png" /tmp/kwendo-switch-keys-failed.png; fail "no row lit before cell $cell"; }
    steps=$(((row - lit + 4) % 4))
    [ "$steps" -gt 0 ] && key $(yes space | head -$steps)
    key Return
    # Found cells are passed over: count the cells still standing before it in its row.
    before=0
    for c in $(seq 0 $((column - 1))); do
        s=$((row * 4 + c))
        sed -n "$((s + 1))p;$((s + 17))p" "$WORK/faces" | grep -qxF -f "$WORK/orange" -f "$WORK/yellow" && before=$((before + 1))
    done
    [ "$before" -gt 0 ] && key $(yes space | head -$before)
    shot "$WORK/chosen.png"
    key Return
    gone=""
    for i in $(seq 30); do
        sleep 0.1
        shot "$WORK/now.png"
        cell_faces "$WORK/now.png" >"$WORK/faces"
        [ -z "$(slot_of "$cell" "$WORK/faces")" ] && { gone=yes; break; }
    done
    [ -n "$gone" ] || { cp "$WORK/chosen.png" /tmp/kwendo-switch-keys-failed.png; fail "cell $cell stayed on the board"; }
    echo "cell $cell (slot $slot) found by keys: $steps and $before steps"
    sleep 1.5  # the next number is asked
done
close_game
