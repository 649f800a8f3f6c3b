#!/bin/sh
# The installer under Wine, with Windows set to French: /S installs without a question into
# the user's own programs folder, the Start-menu entry is named in French and starts the
# game, the recorder has an entry of its own, the uninstaller is listed under Apps; its /S
# takes away everything the install made, and leaves the voices an adult recorded.
# Usage: installer_test.sh SETUP.EXE WINE-DIR
set -eu
SETUP=$1
. "$(dirname "$0")/wine_test.sh"
wine_session "$2"
wine_language fr_FR
CAPTION="Fimbo trouve les nombres avec Kwendo"
USER_DIR=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 ! -name Public | head -1)
PROGRAM_DIR="$USER_DIR/AppData/Local/Programs/Kwendo"
ENTRY="$USER_DIR/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kwendo – Trouver les nombres.lnk"
RECORDER_ENTRY="$USER_DIR/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kwendo – Enregistrer sa propre voix.lnk"
VOICE="$USER_DIR/AppData/Roaming/Kwendo/voices/Mamie"
KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kwendo'

# everything: the prefix's files and the user's part of the registry, as they stand. The
# uninstaller works from a copy of itself in the temporary folder, which is gone after the
# next start of Windows; its empty folder there stays for Windows to clear.
everything() {
    wineserver -w
    find "$WINEPREFIX/drive_c" ! \( -type d -empty -path '*/Temp/~nsu*.tmp' \) | sort
    wine reg export 'HKCU\Software' "$WORK/user.reg" /y >/dev/null && iconv -f UTF-16 -t UTF-8 "$WORK/user.reg"
}

start_x 1024x768
# A voice recorded before: it is the user's, and outlives the game.
mkdir -p "$VOICE"
head -c 4000 /dev/urandom >"$VOICE/number-03.wav"
everything >"$WORK/before"

wine "$SETUP" /S || fail "the installer failed with status $?"
wineserver -w
for f in kwendo.exe uninstall.exe README.txt LICENSE.txt COPYRIGHT.txt; do
    [ -f "$PROGRAM_DIR/$f" ] || fail "not installed: $f"
done
[ -f "$ENTRY" ] || fail "no Start-menu entry $ENTRY: $(ls "$(dirname "$ENTRY")")"
[ -f "$RECORDER_ENTRY" ] || fail "no Start-menu entry for the recorder: $(ls "$(dirname "$ENTRY")")"
# A shortcut keeps its arguments in UTF-16.
/usr/bin/python3 -c 'import sys; sys.exit(0 if "--record-voice".encode("utf-16-le") in open(sys.argv[1], "rb").read() else 1)' \
    "$RECORDER_ENTRY" || fail "the recorder's entry does not start kwendo.exe --record-voice"
wine reg query "$KEY" >"$WORK/key" || fail "no uninstall entry under Apps"
for value in "DisplayName.*Kwendo" "DisplayVersion" "UninstallString.*uninstall.exe" "QuietUninstallString.*/S"; do
    grep -q "$value" "$WORK/key" || fail "the uninstall entry lacks $value: $(cat "$WORK/key")"
done
echo "installed into $PROGRAM_DIR, with the entry $(basename "$ENTRY")"

# The entry starts the game, in French.
wine start /unix "$ENTRY"
window_named "$CAPTION"
WINDOW=$FOUND
"$WINDOW_TESTS/close_window.py" "$WINDOW"
wineserver -w
echo "the Start-menu entry started the game"

wine "$PROGRAM_DIR/uninstall.exe" /S || fail "the uninstaller failed with status $?"
# It returns while its copy works on.
wineserver -w
wine wineboot -r
everything >"$WORK/after"
diff "$WORK/before" "$WORK/after" || fail "the uninstaller left these behind"
echo "wine installer ok"
