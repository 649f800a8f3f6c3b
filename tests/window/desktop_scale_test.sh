#!/bin/sh
# The window at the desktop's scale: Xft.dpi (to the nearest whole factor), else GDK_SCALE,
# else the screen's density; never larger than the screen holds, never smaller than the
# board itself; --scale over all of them.
set -eu
GAME="$1"
. "$(dirname "$0")/xvfb.sh"

# opens_at SIZE RESOURCES GDK_SCALE [OPTIONS]: with those resources ("-": none) and
# GDK_SCALE ("-": unset), the window opens at SIZE.
opens_at() {
    size=$1 resources=$2 gdk=$3
    shift 3
    if [ "$resources" = - ]; then xrdb -remove; else echo "$resources" | xrdb -nocpp -load; fi
    if [ "$gdk" = - ]; then unset GDK_SCALE; else export GDK_SCALE="$gdk"; fi
    start_game "$GAME" "$@"
    [ "$(window_size)" = "$size" ] || fail "with \"$resources\", GDK_SCALE $gdk, options $*: window is $(window_size), not $size"
    close_game
}

# 2600 x 1800 holds the board three times (1896 x 1698), not four (2528 x 2264).
# -noreset: the resources stay when the last program leaves the server.
start_x 2600x1800 -noreset
while read -r size resources gdk options; do
    # shellcheck disable=SC2086
    opens_at "$size" "$resources" "$gdk" $options
done <<EOF
632x566 - -
632x566 Xft.dpi:96 -
1264x1132 Xft.dpi:144 -
1264x1132 Xft.dpi:192 -
1896x1698 Xft.dpi:288 -
1896x1698 Xft.dpi:384 -
632x566 Xft.dpi:72 -
1264x1132 - 2
1264x1132 Xft.dpi:192 3
632x566 Xft.dpi:96 2
632x566 Xft.dpi:288 - --scale 1
1896x1698 - 2 --scale 3
2528x2264 Xft.dpi:192 2 --scale=4
EOF
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true

# Without either, the density: Xvfb tells it through the core protocol only, not RandR.
start_x 1600x1200 -noreset -dpi 192
export SDL_VIDEO_X11_XRANDR=0
opens_at 1264x1132 - -
opens_at 632x566 - - --scale 1
opens_at 632x566 Xft.dpi:96 -
# Three times would not fit 1600 x 1200.
opens_at 1264x1132 Xft.dpi:288 -
echo "desktop scale ok"
