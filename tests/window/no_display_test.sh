#!/bin/sh
# Without a display the game says so in one line on standard error and ends within two
# seconds with a failure status, not a crash; the same when its display goes away.
set -eu
GAME="$1"
. "$(dirname "$0")/xvfb.sh"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# The game, whose one line of standard error the test reads; it may never get a window.
start_bare_game() {
    "$GAME" >/dev/null 2>"$WORK/err" &
    GAME_PID=$!
}

# expect_end WORD...: the game ends within two seconds, with a status that is neither 0
# nor a signal's, and has said one line that holds every WORD.
expect_end() {
    for i in $(seq 40); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$GAME_PID" 2>/dev/null && fail "still running after 2 s: $(cat "$WORK/err")"
    status=0
    wait "$GAME_PID" || status=$?
    GAME_PID=""
    [ "$status" -ne 0 ] && [ "$status" -lt 128 ] || fail "exit status $status: $(cat "$WORK/err")"
    [ "$(wc -l <"$WORK/err")" -eq 1 ] || fail "not one line: $(cat "$WORK/err")"
    for word in "$@"; do
        grep -qF -- "$word" "$WORK/err" || fail "no \"$word\" in: $(cat "$WORK/err")"
    done
    echo "ok: $(cat "$WORK/err")"
}

# No display named, as on a text console or over ssh without X forwarding.
unset DISPLAY
start_bare_game
expect_end "DISPLAY" "graphical desktop"

# A display that nobody serves.
n=50
while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
export DISPLAY=":$n"
start_bare_game
expect_end "\":$n\"" "graphical desktop"

# The X server ends under the running game.
start_x 1024x768
start_bare_game
for i in $(seq 100); do
    xdotool search --name "$CAPTION" >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool search --name "$CAPTION" >/dev/null 2>&1 || fail "no window: $(cat "$WORK/err")"
sleep 0.5  # the curtains begin to open
kill "$XVFB_PID"
XVFB_PID=""
expect_end "$DISPLAY" "gone away" "graphical desktop"
