#!/bin/sh
# Without a recorded voice the game writes nothing and, of its own folder for what an adult
# keeps, reads only the settings that name the voice chosen for it: the program started with
# a home and a data folder of its own, empty, every file call it makes watched by strace.
set -eu
GAME="$1"
. "$(dirname "$0")/xvfb.sh"

mkdir "$WORK/home" "$WORK/data"
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/data"
start_x 1024x768
start_game strace -f -qq -e trace=%file -o "$WORK/files" "$GAME"
close_game

left=$(find "$HOME" "$XDG_DATA_HOME" -mindepth 1)
[ -z "$left" ] || fail "the game left files behind: $left"
grep -F "\"$XDG_DATA_HOME/" "$WORK/files" >"$WORK/own" || true
[ -s "$WORK/own" ] || fail "the game never looked for the voice chosen for it"
grep -vF "\"$XDG_DATA_HOME/kwendo/settings\"" "$WORK/own" >"$WORK/other" &&
    fail "the game looked at more than its settings: $(head -3 "$WORK/other")"
# Nothing opened to be written, made, renamed or removed, but the system's devices.
grep -E '^[0-9]+ +((mkdir|rename|unlink|rmdir|truncate|link|symlink)[a-z0-9]*\(|open.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC))' "$WORK/files" |
    grep -v '"/dev/' >"$WORK/written" &&
    fail "the game wrote: $(head -3 "$WORK/written")"
echo "no voice: nothing written, only $(sort -u "$WORK/own" | sed 's/.*"\(.*\)".*/\1/' | sort -u) looked at"
