#!/bin/sh
# The Windows program under Wine, in an X server of its own, with Windows set to a language:
# German (de_DE), French (fr_FR), or Brazilian Portuguese (pt_BR), which the game does not
# speak and answers in German. Its window is 632 x 566; the closed curtains and, after the
# opening, the board are the Linux program's frames in that language to the pixel; a click
# on the cell asked for takes it off the board; the title bar's close ends it with status 0,
# and it has written no file.
# Usage: window_test.sh KWENDO.EXE WINE-DIR FRAMES-DIR LOCALE LANGUAGE
set -eu
EXE=$1 FRAMES=$3 GAME_LANGUAGE=$5
PICTURES="$(cd "$(dirname "$0")/../../assets/pictures" && pwd)"
. "$(dirname "$0")/wine_test.sh"
wine_session "$2"
wine_language "$4"
case "$GAME_LANGUAGE" in
    fr) CAPTION="Fimbo trouve les nombres avec Kwendo" ;;
esac

start_x 1280x1024
touch "$WORK/before"
start_game wine "$EXE"
[ "$(window_size)" = 632x566 ] || fail "window is $(window_size)"

# The first frame: the closed curtains, as the Linux program's headless backend paints them
# (a first look that caught Wine still painting is followed by more, while "Hallo" stands).
same "$WORK/first.png" "$FRAMES/closed-curtains-$GAME_LANGUAGE.ppm" ||
    wait_for_frame 2 "the closed curtains of the $GAME_LANGUAGE frame" "$FRAMES/closed-curtains-$GAME_LANGUAGE.ppm"

# After the opening: the board at home, the very frame of the Linux program.
wait_for_frame 60 "the opened board of the $GAME_LANGUAGE frame" "$FRAMES/after-opening-$GAME_LANGUAGE.ppm"
echo "the closed curtains and the opened board are the $GAME_LANGUAGE frames"

"$WINDOW_TESTS/board_on_screen.py" "$WINDOW" "$PICTURES" 0 0 632 566
close_game

written=$(find "$WINEPREFIX/drive_c" -newer "$WORK/before" -type f)
[ -z "$written" ] || fail "files written: $written"
echo "wine window ok"
