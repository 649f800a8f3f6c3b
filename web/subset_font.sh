#!/bin/sh
# The page carries of a font only the letters the game's five languages write (Latin-1, Latin
# Extended-A, typographic quotes and dashes): an eighth of it, drawn exactly as the whole font
# draws them (outlines, hinting and the kerning table kept).
#   web/subset_font.sh FONT OUT
exec pyftsubset "$1" --output-file="$2" --unicodes="U+0020-007E,U+00A0-017F,U+2013-2014,U+2018-201E,U+2026,U+20AC" \
  --layout-features='*' --legacy-kern --notdef-outline --name-IDs='*' --drop-tables+=FFTM
