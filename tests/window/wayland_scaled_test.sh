#!/bin/sh
# The game on a Wayland output of scale 2 (weston in a window of its own, drawing with pixman,
# which repaints only what changed), started three times in one compositor session: each
# time the title bar stands over the whole of the window's 1264 pixels, all of it drawn in
# one state (not a new picture over the left part and the old one beside it); at the last,
# the board answers a click on a cell. Weston puts each window where it likes: the window is
# found by its colour.
set -eu
GAME="$1"
PICTURES="$(cd "$(dirname "$0")/../../assets/pictures" && pwd)"
. "$(dirname "$0")/xvfb.sh"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# The compositor's output, 1000 x 760 points at scale 2, fills the X screen.
start_x 2000x1520
mkdir -p -m 700 "$WORK/wayland"
export XDG_RUNTIME_DIR="$WORK/wayland"
# Windows appear at once, where they stay: no zooming in.
printf '[shell]\nanimation=none\nstartup-animation=none\n' >"$WORK/weston.ini"
weston --config="$WORK/weston.ini" --backend=x11-backend.so --socket=kwendo --idle-time=0 --use-pixman --scale=2 \
    --width=1000 --height=760 >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
wait_for 30 "the compositor's socket" weston_listens
export WAYLAND_DISPLAY=kwendo

WIDTH=1264 HEIGHT=1132
TITLE_HEIGHT=48  # 24 points

# find_window FILE: X0 and Y0, the top-left corner of the window's client area on the
# screenshot FILE (the window colour's), or nothing.
find_window() {
    X0="" Y0="" shot="$1"
    set -- $(convert "$1" -fill black +opaque "rgb($WINDOW_COLOUR)" -trim -format "%X %Y" info: 2>/dev/null |
        tr -d + || true)
    [ $# = 2 ] && [ "$(pixel "$shot" "$1" "$2" 2>/dev/null)" = "$WINDOW_COLOUR" ] || return 0
    X0=$1 Y0=$2
}

# title_bar_whole FILE: the row of the title bar above its text and the buttons' signs, as
# wide as the window, is of one colour, a title bar's (dark), from end to end.
title_bar_whole() {
    row="${WIDTH}x1+$X0+$((Y0 - TITLE_HEIGHT + 4))"
    colours=$(convert "$1" -crop "$row" +repage -unique-colors -depth 8 txt:- | grep -c '^[0-9]' || true)
    left=$(pixel "$1" "$X0" $((Y0 - TITLE_HEIGHT + 4)))
    [ "$colours" = 1 ] && echo "$left" | awk -F, '{ exit !($1 < 80 && $2 < 80 && $3 < 80) }'
}

SHOT="$WORK/desk.ppm"
LAST_SHOT=$SHOT
# board_opened: wherever weston puts the window, its board has opened (the curtains part a
# few seconds after the first frame, long after the decoration has taken the output's scale).
board_opened() {
    screenshot root "$SHOT"
    find_window "$SHOT"
    if [ -z "$X0" ]; then
        seen "no window on the compositor; $(game_state)"
        return 1
    fi
    convert "$SHOT" -crop "${WIDTH}x${HEIGHT}+$X0+$Y0" +repage "$WORK/window.ppm"
    orange=$(faces "$WORK/window.ppm" 2 | awk "$ORANGE" | wc -l)
    seen "the window at $X0,$Y0, $orange of 16 faces orange; $(game_state)"
    [ "$orange" = 16 ]
}
for start in 1 2 3; do
    # The pointer out of the way, off the title bar's buttons.
    xdotool mousemove 1990 1510
    env -u DISPLAY "$GAME" >/dev/null 2>"$WORK/err" &
    GAME_PID=$!
    wait_for 60 "start $start: an open board on the compositor" board_opened
    title_bar_whole "$SHOT" ||
        fail "start $start: the title bar's row over the window's $WIDTH pixels at $X0,$Y0 has $colours colours" \
            "(at its left $left)"
    echo "start $start: at $X0,$Y0 the title bar spans the window's $WIDTH pixels in one colour ($left)"
    [ "$Y0" -ge "$TITLE_HEIGHT" ] && [ $((X0 + WIDTH)) -le 2000 ] && [ $((Y0 + HEIGHT)) -le 1520 ] ||
        fail "start $start: the window lies partly off the output"

    # The board played on the last start: a click on the cell asked for takes it off the
    # board. On Wayland SDL shows each frame through its renderer, here one without a
    # graphics card: the shuffle takes a multiple of its time.
    if [ "$start" = 3 ]; then
        "$WINDOW_TESTS/board_on_screen.py" root "$PICTURES" "$X0" "$Y0" "$WIDTH" "$HEIGHT" --among-others
    fi

    running "$GAME_PID" || fail "start $start: the game has ended: $(cat "$WORK/err")"
    kill "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=""
done
echo "wayland scaled ok"
