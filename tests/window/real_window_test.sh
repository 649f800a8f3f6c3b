#!/bin/sh
# Starts the built game in a real X server (Xvfb), finds its window and checks a
# screenshot at a handful of pixels, then closes it by its close button.
set -eu
GAME="$1"
WORK=$(mktemp -d)
DISPLAY_NUMBER=$((90 + $$ % 100))
export DISPLAY=":$DISPLAY_NUMBER"
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
cleanup() {
    [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null || true
    kill "$XVFB" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
for i in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$GAME" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
WINDOW=""
for i in $(seq 100); do
    WINDOW=$(xdotool search --name "Fimbo findet Zahlen mit Kwendo" 2>/dev/null | head -1 || true)
    [ -n "$WINDOW" ] && break
    sleep 0.1
done
[ -n "$WINDOW" ] || { echo "no window"; cat "$WORK/game.log"; exit 1; }
sleep 0.5  # the first frame; the curtains stand closed for 2.6 s

eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
[ "$WIDTH" = 632 ] && [ "$HEIGHT" = 566 ] || { echo "window is ${WIDTH}x${HEIGHT}"; exit 1; }
xprop -id "$WINDOW" WM_CLASS | grep -q '"Kwendo"' || { echo "window class:"; xprop -id "$WINDOW" WM_CLASS; exit 1; }
import -window "$WINDOW" "$WORK/shot.png"

pixel() { convert "$WORK/shot.png" -crop "1x1+$1+$2" +repage -format "%[fx:int(255*u.r+0.5)],%[fx:int(255*u.g+0.5)],%[fx:int(255*u.b+0.5)]" info:; }
fail=0
expect() {  # x y expected what
    got=$(pixel "$1" "$2")
    if [ "$got" != "$3" ]; then echo "at $1,$2 ($4): expected $3, got $got"; fail=1; fi
}
expect_not() {
    got=$(pixel "$1" "$2")
    if [ "$got" = "$3" ]; then echo "at $1,$2 ($4): unexpectedly $3"; fail=1; fi
}
expect 3 300 "192,220,192" "window colour"
expect 140 70 "192,220,192" "window colour between banner and board"
expect 20 300 "255,152,102" "board frame ring, left"
expect 468 300 "255,152,102" "board frame ring, right"
expect 240 530 "255,152,102" "board frame ring, bottom"
expect 250 556 "212,208,200" "status bar face, the empty panel"
expect_not 240 200 "212,208,200" "closed upper curtain over the board"
expect_not 240 420 "212,208,200" "closed lower curtain over the board"
expect_not 240 200 "255,152,102" "closed upper curtain over the board"
# The status bar shows text: dark pixels in the first panel.
dark=$(convert "$WORK/shot.png" -crop 45x14+3+550 +repage -threshold 50% -format "%[fx:mean]" info:)
awk "BEGIN{exit !($dark < 0.97)}" || { echo "no text in the status bar ($dark)"; fail=1; }
[ "$fail" = 0 ] || { cp "$WORK/shot.png" /tmp/kwendo-real-window-failed.png; exit 1; }

# The close button ends the program at once.
"$(dirname "$0")/close_window.py" "$WINDOW"
for i in $(seq 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$GAME_PID" 2>/dev/null; then echo "still running after close"; exit 1; fi
wait "$GAME_PID" || { echo "exit status $?"; cat "$WORK/game.log"; exit 1; }
GAME_PID=""
echo "real window ok"
