#!/bin/sh
# Makes the Windows tests' own Wine prefix in DIR (kept for the next run; about 700 MB and
# ten seconds), with a home and caches of its own: nothing of the machine's Wine or desktop
# is used or changed.
set -eu
. "$(dirname "$0")/wine_env.sh"
wine_environment "$1"
[ -f "$1/ready" ] && exit 0
rm -rf "$1"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
unset DISPLAY WAYLAND_DISPLAY
wine wineboot -i >"$1/wineboot.log" 2>&1 || { cat "$1/wineboot.log"; exit 1; }
wineserver -w
touch "$1/ready"
echo "Wine prefix made in $1"
