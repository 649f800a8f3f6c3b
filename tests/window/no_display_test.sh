#!/bin/sh
# Without a display the game says so in one line on standard error and ends within two
# seconds with a failure status, not a crash; the same when its display goes away.
set -eu
GAME="$1"
. "$(dirname "$0")/xvfb.sh"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# No display named, as on a text console or over ssh without X forwarding.
unset DISPLAY
start_bare_game
expect_end 2 "DISPLAY" "graphical desktop"

# A display that nobody serves.
n=50
while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
export DISPLAY=":$n"
start_bare_game
expect_end 2 "\":$n\"" "graphical desktop"

# The X server ends under the running game, once it shows its first frame.
start_x 1024x768
start_bare_game
wait_for_window
kill "$XVFB_PID"
XVFB_PID=""
expect_end 2 "$DISPLAY" "gone away" "graphical desktop"
