#!/bin/sh
# make install into a scratch root: every file a desktop looks for is there and valid,
# and the installed program starts and shows its window.
set -eu
BUILD="$1"
. "$(dirname "$0")/xvfb.sh"

ROOT="$WORK/root"
DESTDIR="$ROOT" cmake --install "$BUILD" --prefix /usr >"$WORK/install.log" || fail "$(cat "$WORK/install.log")"
APP=org.example.Kwendo
for f in games/kwendo share/applications/$APP.desktop share/metainfo/$APP.metainfo.xml \
    share/man/man6/kwendo.6.gz share/doc/kwendo/copyright share/doc/kwendo/changelog.gz; do
    [ -f "$ROOT/usr/$f" ] || fail "not installed: /usr/$f"
done
for size in 32 48 64 128 256; do
    icon="$ROOT/usr/share/icons/hicolor/${size}x${size}/apps/kwendo.png"
    [ "$(identify -format %wx%h "$icon")" = "${size}x${size}" ] || fail "icon $icon: $(identify "$icon")"
done

desktop-file-validate --no-hints "$ROOT/usr/share/applications/$APP.desktop" || fail "desktop entry refused"
grep -qx "Exec=kwendo" "$ROOT/usr/share/applications/$APP.desktop" || fail "the desktop entry starts something else"
grep -qx "Icon=kwendo" "$ROOT/usr/share/applications/$APP.desktop" || fail "the desktop entry shows another icon"
# The menu and the software centre in every language the game speaks.
for language in de en fr es it; do
    [ "$language" = en ] || grep -q "^Comment\[$language\]=" "$ROOT/usr/share/applications/$APP.desktop" ||
        fail "the desktop entry has no comment in $language"
    grep -q "<lang>$language</lang>" "$ROOT/usr/share/metainfo/$APP.metainfo.xml" || fail "the metainfo lacks $language"
done
zcat "$ROOT/usr/share/man/man6/kwendo.6.gz" | grep -q -- "-language" || fail "the manual page does not tell of --language"
# The metainfo against the tree: its desktop entry and program are there.
appstreamcli validate-tree --no-net "$ROOT" >"$WORK/appstream.log" 2>&1 || fail "$(cat "$WORK/appstream.log")"
zcat "$ROOT/usr/share/man/man6/kwendo.6.gz" | groff -man -ww -z 2>"$WORK/man.log"
[ ! -s "$WORK/man.log" ] || fail "manual page: $(cat "$WORK/man.log")"
version=$(zcat "$ROOT/usr/share/doc/kwendo/changelog.gz" | sed -n '1s/^kwendo (\(.*\)).*/\1/p')
[ "$("$ROOT/usr/games/kwendo" --version)" = "kwendo $version" ] || fail "the program's version is not the package's"

start_x 1024x768
start_game "$ROOT/usr/games/kwendo"
[ "$(window_size)" = 632x566 ] || fail "window is $(window_size)"
close_game
echo "installed tree ok"
