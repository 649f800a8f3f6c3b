#!/bin/sh
# Starts the built game in a real X server (Xvfb), finds its window and checks a
# screenshot at a handful of pixels, then closes it by its close button.
set -eu
GAME="$1"
. "$(dirname "$0")/xvfb.sh"

start_x 1024x768
start_game "$GAME"
sleep 0.3  # the first frame is whole; the curtains stand closed for 2.6 s

[ "$(window_size)" = 632x566 ] || fail "window is $(window_size)"
xprop -id "$WINDOW" WM_CLASS | grep -q '"Kwendo"' || fail "window class: $(xprop -id "$WINDOW" WM_CLASS)"
shot "$WORK/shot.png"

failed=0
check_pixels "$WORK/shot.png" <<EOF || failed=1
3 300 $WINDOW_COLOUR window colour
140 70 $WINDOW_COLOUR window colour between banner and board
20 300 255,152,102 board frame ring, left
468 300 255,152,102 board frame ring, right
240 530 255,152,102 board frame ring, bottom
250 556 212,208,200 status bar face, the empty panel
240 200 !212,208,200 closed upper curtain over the board
240 420 !212,208,200 closed lower curtain over the board
240 200 !255,152,102 closed upper curtain over the board
EOF
# The status bar shows text: dark pixels in the first panel.
dark=$(convert "$WORK/shot.png" -crop 45x14+3+550 +repage -threshold 50% -format "%[fx:mean]" info:)
awk "BEGIN{exit !($dark < 0.97)}" || { echo "no text in the status bar ($dark)"; failed=1; }
[ "$failed" = 0 ] || { cp "$WORK/shot.png" /tmp/kwendo-real-window-failed.png; exit 1; }

close_game
echo "real window ok"
