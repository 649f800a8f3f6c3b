#!/bin/sh
# Plays the built game in a real X server (Xvfb), driven from outside with xdotool and
# watched on screenshots: the closed curtains with "Hallo", the opening onto the cells in
# home order, Start and the shuffle, the cell under the pointer lit, the first cells found
# (the third and fourth by long presses while they blink), then "Fertig": the curtains
# close over "bis bald" and the program ends about 4.6 s after the click, with status 0.
# With a locale as second argument (fr_FR.UTF-8), the same in that locale's language: its
# caption, banner and curtains.
set -eu
GAME="$1"
PICTURES="$(cd "$(dirname "$0")/../../assets/pictures" && pwd)"
. "$(dirname "$0")/xvfb.sh"
export LANG="${2:-$LANG}"
LANGUAGE_CODE="${LANG%%[_.]*}"
case "$LANGUAGE_CODE" in
    fr) CAPTION="Fimbo trouve les nombres avec Kwendo" ;;
esac
# picture NAME: the language's own picture of that name, else the German one.
picture() { if [ -f "$PICTURES/$LANGUAGE_CODE/$1" ]; then echo "$PICTURES/$LANGUAGE_CODE/$1"; else echo "$PICTURES/$1"; fi; }

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }
# within VALUE LOW HIGH
within() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }
click() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; }
point() { xdotool mousemove --window "$WINDOW" "$1" "$2"; }

# The curtains as their pictures show them: the upper one down to the row where the lower
# one begins, the lower one to the foot of the board.
UPPER=430x214+28+90
LOWER=430x215+28+304
convert "$(picture Image_Vor_oben.jpg)" -crop 430x214+0+0 +repage "$WORK/hallo.png"
convert "$(picture Image_Nach_Oben.jpg)" -crop 430x214+0+0 +repage "$WORK/bis_bald.png"
convert "$(picture Image_VorNach_unten.jpg)" -crop 430x215+0+0 +repage "$WORK/lower.png"
# The instruction banner as it stands on the window colour, its white left out.
BANNER=290x50+176+12
convert "$(picture Image_Anleitung.bmp)" -fill "rgb($WINDOW_COLOUR)" -opaque white "$WORK/banner.png"
# shows FILE REGION PICTURE: that part of the screenshot is exactly the picture.
shows() { [ "$(compare -metric AE "$3" "$1[$2]" null: 2>&1 || true)" = 0 ]; }

signatures ZB >"$WORK/orange"
signatures ZA >"$WORK/yellow"
sort "$WORK/orange" >"$WORK/every_cell"
# on_board FACES: the orange faces by slot.
on_board() { head -16 "$1"; }
# slot_of CELL FACES [yellow]: the slot where that cell shows its orange (yellow) face.
slot_of() {
    awk -v want="$(sed -n "$(($1 + 1))p" "$WORK/${3:-orange}")" -v from=$([ "${3:-}" = yellow ] && echo 16 || echo 0) \
        'NR > from && NR <= from + 16 && $0 == want { print NR - from - 1; exit }' "$2"
}

start_x 1024x768
start_game "$GAME"
shown=$(now)
[ "$(window_size)" = 632x566 ] || fail "window is $(window_size)"
xprop -id "$WINDOW" WM_CLASS | grep -q '"Kwendo"' || fail "window class: $(xprop -id "$WINDOW" WM_CLASS)"

# The closed curtains, "Hallo" above, on the whole window: the first frame.
cp "$WORK/first.png" "$WORK/closed.png"
LAST_SHOT="$WORK/closed.png"
failed=0
check_pixels "$WORK/closed.png" <<EOF || failed=1
3 300 $WINDOW_COLOUR window colour
140 70 $WINDOW_COLOUR window colour between banner and board
20 300 255,152,102 board frame ring, left
468 300 255,152,102 board frame ring, right
240 530 255,152,102 board frame ring, bottom
250 556 212,208,200 status bar face, the empty panel
EOF
shows "$WORK/closed.png" $UPPER "$WORK/hallo.png" || { echo "no greeting on the upper curtain"; failed=1; }
shows "$WORK/closed.png" $LOWER "$WORK/lower.png" || { echo "no lower curtain"; failed=1; }
shows "$WORK/closed.png" $BANNER "$WORK/banner.png" || { echo "no banner in the language of $LANG"; failed=1; }
# The status bar shows text: dark pixels in the first panel.
dark=$(convert "$WORK/closed.png" -crop 45x14+3+550 +repage -threshold 50% -format "%[fx:mean]" info:)
awk "BEGIN{exit !($dark < 0.97)}" || { echo "no text in the status bar ($dark)"; failed=1; }
[ "$failed" = 0 ] || fail "the first frame is not the closed curtains"

# look: a screenshot of the window, and the faces on it.
LAST_SHOT="$WORK/now.png"
look() {
    shot "$WORK/now.png"
    cell_faces "$WORK/now.png" >"$WORK/faces"
}
# at_home: how many slots show their own cell's orange face.
at_home() { on_board "$WORK/faces" | awk 'NR == FNR { home[FNR] = $0; next } $0 == home[FNR]' "$WORK/orange" - | wc -l; }
# gone CELL: neither face of the cell is on the board.
gone() { [ -z "$(slot_of "$1" "$WORK/faces")$(slot_of "$1" "$WORK/faces" yellow)" ]; }

# The opening: the curtains stand for 2.6 s, then part in about 1.6 s onto the cells at home.
parted="" opened=""
opening() {
    look
    if [ -z "$parted" ] && ! same "$WORK/closed.png" "$WORK/now.png"; then parted=$(since "$shown"); fi
    seen "after $(since "$shown") s: $(at_home) of 16 cells at home, the curtains parting after ${parted:-?} s; $(game_state)"
    on_board "$WORK/faces" | cmp -s - "$WORK/orange" || return 1
    opened=$(since "$shown")
}
wait_for 60 "the board opening in home order" opening
echo "curtains began to part after ${parted:-?} s, the board stood open after $opened s"
within "${parted:-0}" 2.0 8 || fail "the curtains began to part after ${parted:-?} s, not after about 2.6 s"
within "$(awk -v a="$opened" -v b="$parted" 'BEGIN { print a - b }')" 0.8 6 || fail "the opening took $parted to $opened s"

# Start: a short pause, the shuffle, then the board stands still with every cell elsewhere.
click 556 504
shuffled() {
    cp "$WORK/faces" "$WORK/faces.before"
    look
    seen "after $(since "$shown") s: $(on_board "$WORK/faces" | sort | comm -12 - "$WORK/every_cell" | wc -l) cells whole on the board, $(at_home) at home; $(game_state)"
    on_board "$WORK/faces" | sort | cmp -s - "$WORK/every_cell" && ! on_board "$WORK/faces" | cmp -s - "$WORK/orange" &&
        cmp -s "$WORK/faces" "$WORK/faces.before"
}
wait_for 60 "the cells coming to rest in a new order" shuffled
echo "the cells stood in their new order after $(since "$shown") s"

# The cell under the pointer lights up: its yellow face shows.
slot=$(slot_of 15 "$WORK/faces")
point $(middle "$slot")
lit() {
    look
    seen "cell 15 on slot $slot: its yellow face on slot $(slot_of 15 "$WORK/faces" yellow), its orange on $(slot_of 15 "$WORK/faces")"
    [ "$(slot_of 15 "$WORK/faces" yellow)" = "$slot" ]
}
wait_for 20 "the cell under the pointer lighting up" lit

# The easy level asks 0, 1, 2, ...: each cell found leaves the board, its faces with it.
# found_by_click CELL: it leaves the board, clicked again now and then (a click before the
# first question is asked counts for nothing).
found_by_click() {
    looks=$((looks + 1))
    [ $((looks % 8)) = 1 ] && click $(middle "$slot")
    look
    seen "cell $1 clicked on slot $slot, $looks looks; $(game_state)"
    gone "$1"
}
for cell in 0 1; do
    slot=$(slot_of "$cell" "$WORK/faces")
    [ -n "$slot" ] || fail "cell $cell is not on the board"
    looks=0
    wait_for 20 "cell $cell leaving the board" found_by_click "$cell"
done

echo "cells 0 and 1 found by $(since "$shown") s"

# Long presses on the blinking cells 2 and 3: pressed, held half a second, let go. The blink
# swaps a cell's two faces while the button is down; the click still finds the cell. The
# points badge tells a click, which brings points, from a time-out, which takes the cell off
# the board as well but brings none.
POINTS=87x49+508+368
blinking() {
    look
    seen "cell $1 on slot $slot: its yellow face on slot $(slot_of "$1" "$WORK/faces" yellow); $(game_state)"
    [ "$(slot_of "$1" "$WORK/faces" yellow)" = "$slot" ]
}
# pressed_away CELL: the cell has left the board, and the badge, its flash over, shows
# more points.
pressed_away() {
    look
    convert "$WORK/now.png" -crop $POINTS +repage "$WORK/points-after.png"
    seen "cell $1 $(gone "$1" && echo gone || echo "on the board"), the badge's corner $(pixel "$WORK/now.png" 512 381) $(same "$WORK/points-before.png" "$WORK/points-after.png" && echo "and the badge as before" || echo "and the badge changed"); $(game_state)"
    gone "$1" && [ "$(pixel "$WORK/now.png" 512 381)" = "$badge" ] &&
        ! same "$WORK/points-before.png" "$WORK/points-after.png"
}
for cell in 2 3; do
    point 3 300  # off the board: only the blink lights a cell now
    slot=$(slot_of "$cell" "$WORK/faces")
    [ -n "$slot" ] || fail "cell $cell is not on the board"
    wait_for 20 "cell $cell blinking" blinking "$cell"
    convert "$WORK/now.png" -crop $POINTS +repage "$WORK/points-before.png"
    badge=$(pixel "$WORK/now.png" 512 381)
    point $(middle "$slot")
    xdotool mousedown 1
    sleep 0.5
    xdotool mouseup 1
    wait_for 20 "a long press on the blinking cell $cell taking it off the board with points" pressed_away "$cell"
    echo "cell $cell found by a long press at $(since "$shown") s"
done

# "Fertig": the curtains close over "bis bald" and the program ends about 4.6 s later.
click 68 36
clicked=$(now)
# Screenshots until the program has ended, each with its time; looked at afterwards, so
# that even a slow closing, whose closed curtains stand only half a second, is caught.
# The end is watched apart from them: a screenshot begun as the window goes may hang a while.
(
    while [ -d "/proc/$GAME_PID" ] && ! grep -q '^State:.*Z' "/proc/$GAME_PID/status" 2>/dev/null; do sleep 0.05; done
    now >"$WORK/ended-at"
) &
shots=0
while [ ! -s "$WORK/ended-at" ] && within "$(since "$clicked")" 0 20; do
    at=$(since "$clicked")
    if timeout 2 import -window "$WINDOW" "$WORK/closing-$shots.png" 2>/dev/null; then
        echo "$at" >"$WORK/closing-$shots.at"
        shots=$((shots + 1))
    fi
done
ended_at() {
    seen "$shots screenshots since \"Fertig\"; $(game_state)"
    [ -s "$WORK/ended-at" ]
}
wait_for 10 "the program's end after \"Fertig\"" ended_at
ended=$(awk -v a="$clicked" -v b="$(cat "$WORK/ended-at")" 'BEGIN { printf "%.2f", b - a }')
closed=""
for n in $(seq 0 $((shots - 1))); do
    if shows "$WORK/closing-$n.png" $UPPER "$WORK/bis_bald.png" && shows "$WORK/closing-$n.png" $LOWER "$WORK/lower.png"; then
        closed=$(cat "$WORK/closing-$n.at")
        break
    fi
done
[ -n "$closed" ] || { LAST_SHOT="$WORK/closing-$((shots - 1)).png"; fail "the curtains never closed over \"bis bald\""; }
echo "the curtains stood closed after $closed s, the program ended after $ended s"
wait_for_end 1
# Four seconds counted on the clock, then half a second: unless the curtains' steps took
# longer than the count (a slow build on a busy machine), then half a second after them.
if within "$closed" 0 3.9; then latest=5.6; else latest=$(awk -v c="$closed" 'BEGIN { print c + 1.5 }'); fi
within "$ended" 4.4 "$latest" || fail "the program ended $ended s after \"Fertig\", not about 4.6 s"
echo "real window ok"
