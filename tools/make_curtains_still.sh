#!/bin/sh
# web/page/curtains-<language>.webp: the closed curtains as the program first paints them in each
# language, for the page to show before the program has arrived. Made from the frames of the
# native reference program:
#   tools/make_curtains_still.sh build/test/kwendo_reference_frame
set -e
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for language in de en fr es it; do
  SDL_AUDIODRIVER=dummy "$1" "$work/after.ppm" "$work/closed.ppm" $language
  convert "$work/closed.ppm" -quality 90 -define webp:method=6 "$(dirname "$0")/../web/page/curtains-$language.webp"
done
