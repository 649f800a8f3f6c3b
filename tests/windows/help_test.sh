#!/bin/sh
# --help and --version of the Windows program, which Windows starts without a console:
# written to standard output where it leads to a file, else shown in a message box (read
# back by OCR) that OK closes, the program then ending with status 0. A wrong option: status 2 and the usage.
# Usage: help_test.sh KWENDO.EXE WINE-DIR VERSION
set -eu
EXE=$1 VERSION=$3
. "$(dirname "$0")/wine_test.sh"
wine_session "$2"
start_x 1024x768

wine "$EXE" --version >"$WORK/version" 2>"$WORK/err" || fail "--version: status $?: $(cat "$WORK/err")"
grep -q "^kwendo $VERSION" "$WORK/version" || fail "--version wrote: $(cat "$WORK/version")"
wine "$EXE" --help >"$WORK/help" 2>"$WORK/err" || fail "--help: status $?"
grep -q -- "--language" "$WORK/help" || fail "--help wrote: $(cat "$WORK/help")"
status=0
wine "$EXE" --scale 9 >"$WORK/out" 2>&1 || status=$?
[ "$status" = 2 ] && grep -q -- "--scale" "$WORK/out" || fail "--scale 9: status $status: $(cat "$WORK/out")"
echo "to a file: the version, the help and the refusal"

# Standard output closed, no console: the version in a message box.
wine "$EXE" --version >&- 2>"$WORK/game.log" &
GAME_PID=$!
window_named '^Kwendo$'
BOX=$FOUND
# box_tells_version: what OCR reads in the box holds the version.
box_tells_version() {
    screenshot "$BOX" "$WORK/box.png" 2>/dev/null || true
    LAST_SHOT="$WORK/box.png"
    read=$(tesseract "$WORK/box.png" - 2>/dev/null || true)
    seen "the box reads: $read"
    echo "$read" | grep -q "^kwendo $VERSION"
}
wait_for 20 "the message box showing the version" box_tells_version
# Without a window manager xdotool finds no focus to speak of; the key reaches the box.
xdotool key --window "$BOX" Return 2>/dev/null
wait_for_end 30
echo "wine help ok"
