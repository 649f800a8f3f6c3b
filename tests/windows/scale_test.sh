#!/bin/sh
# The Windows program's size under Wine: with the desktop at 192 dpi (200 %) its window is
# twice 632 x 566 and shows the Linux program's opened board with every pixel a 2 x 2
# square; --scale 1 keeps it single; --fullscreen covers a 1600 x 1200 screen, the board
# doubled in its middle (it fills more than nine tenths of the height), and is played there.
# Usage: scale_test.sh KWENDO.EXE WINE-DIR FRAMES-DIR
set -eu
EXE=$1 FRAMES=$3
PICTURES="$(cd "$(dirname "$0")/../../assets/pictures" && pwd)"
. "$(dirname "$0")/wine_test.sh"
wine_session "$2"
wine_language de_DE
DESKTOP='HKCU\Control Panel\Desktop'
trap 'status=$?; [ "$status" = 0 ] || keep_evidence "exit status $status"; wine reg delete "$DESKTOP" /v LogPixels /f >/dev/null 2>&1 || true; wineserver -k 2>/dev/null || true; cleanup $status' EXIT
convert "$FRAMES/after-opening-de.ppm" -scale 200% "$WORK/doubled.ppm"

start_x 1600x1200
wine reg add "$DESKTOP" /v LogPixels /t REG_DWORD /d 192 /f >/dev/null
wineserver -k  # the programs to come start with the new setting

start_game wine "$EXE"
[ "$(window_size)" = 1264x1132 ] || fail "at 192 dpi: window is $(window_size)"
wait_for_frame 60 "the board doubled at 192 dpi" "$WORK/doubled.ppm" 1264x1132+0+0
close_game
echo "at 192 dpi: 1264x1132, the board doubled"

start_game wine "$EXE" --scale 1
[ "$(window_size)" = 632x566 ] || fail "--scale 1 at 192 dpi: window is $(window_size)"
close_game

wine reg add "$DESKTOP" /v LogPixels /t REG_DWORD /d 96 /f >/dev/null
wineserver -k
start_game wine "$EXE" --fullscreen
wait_for_size 1600x1200
wait_for_frame 60 "the board doubled in the middle of the full screen" "$WORK/doubled.ppm" 1264x1132+168+34
"$WINDOW_TESTS/board_on_screen.py" "$WINDOW" "$PICTURES" 168 34 1264 1132
close_game
echo "wine scale ok"
