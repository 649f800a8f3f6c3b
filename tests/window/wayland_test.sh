#!/bin/sh
# The game on Wayland with no X server to fall back on. On a compositor with a seat (weston
# in a window of its own, taking the pointer from the X server it runs in) the game shows its
# window and answers the pointer; when the compositor ends under it, the game ends with one
# line and status 1. Weston's headless backend offers no seat: there the game says so in one
# line and ends, or opens its window on X if there is an X server beside it.
set -eu
GAME="$1"
. "$(dirname "$0")/xvfb.sh"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY DISPLAY

# start_weston BACKEND [options]: a compositor of the test's own, in its own runtime folder;
# the game finds it there.
start_weston() {
    backend="$1"
    shift
    mkdir -p -m 700 "$WORK/wayland"
    export XDG_RUNTIME_DIR="$WORK/wayland"
    weston --backend="$backend" --socket=kwendo --idle-time=0 "$@" >"$WORK/weston.log" 2>&1 &
    WESTON_PID=$!
    wait_for 30 "the compositor's socket" weston_listens
}

stop_weston() {
    kill "$WESTON_PID"
    wait "$WESTON_PID" 2>/dev/null || true
    WESTON_PID=""
}

# A headless compositor and nothing else.
start_weston headless-backend.so
export WAYLAND_DISPLAY=kwendo
start_bare_game
expect_end 2 "\"kwendo\"" "no seat" "graphical desktop"

# The same, with an X server beside it, and the game told to take Wayland: it opens on X.
start_x 1024x768
SDL_VIDEODRIVER=wayland start_game "$GAME"
close_game
stop_weston

# A compositor with a seat: the game on Wayland alone.
start_weston x11-backend.so --use-pixman --width=1000 --height=700
env -u DISPLAY "$GAME" >/dev/null 2>"$WORK/err" &
GAME_PID=$!
# The game's client area, found by the window colour in its top-left corner; the
# compositor's output lies at the top left of the X screen.
LAST_SHOT="$WORK/desk.png"
on_compositor() {
    screenshot root "$WORK/desk.png"
    origin=$(convert "$WORK/desk.png" -fill black +opaque "rgb($WINDOW_COLOUR)" -trim -format "%X %Y" info: 2>/dev/null || true)
    seen "the window colour's corner at ${origin:-nowhere}; $(game_state)"
    [ "$(pixel "$WORK/desk.png" $(echo "$origin" | tr -d +) 2>/dev/null)" = "$WINDOW_COLOUR" ]
}
wait_for 30 "the game's window on the compositor" on_compositor
set -- $(echo "$origin" | tr -d +)
X0=$1 Y0=$2
echo "the window's client area begins at $X0,$Y0"
# The middle level's button goes down under a click.
BUTTON="127x60+$((X0 + 488))+$((Y0 + 156))"
convert "$WORK/desk.png" -crop "$BUTTON" +repage "$WORK/up.png"
xdotool mousemove $((X0 + 550)) $((Y0 + 186)) click 1
pressed() {
    screenshot root "$WORK/desk.png"
    convert "$WORK/desk.png" -crop "$BUTTON" +repage "$WORK/now.png"
    seen "the level button as before the click; $(game_state)"
    ! same "$WORK/up.png" "$WORK/now.png"
}
wait_for 20 "the level button going down under a click" pressed
running "$GAME_PID" || fail "the game has ended: $(cat "$WORK/err")"
[ ! -s "$WORK/err" ] || fail "the game said: $(cat "$WORK/err")"

# The compositor ends under the running game. A machine busy with other work may take the
# game a few seconds to get round to noticing.
stop_weston
expect_end 10 "\"kwendo\"" "gone away" "graphical desktop"
echo "wayland ok"
