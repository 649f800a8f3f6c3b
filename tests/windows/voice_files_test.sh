#!/bin/sh
# A voice passed on by the Windows program under Wine, answered in a line on standard output
# or standard error as --help is where it leads to a file: a real export taken in twice ("Oma",
# then "Oma 2"), written out again holding the same lines, and damaged or hostile files refused
# with their words and status 1, nothing of them kept in the voices' folder.
# Usage: voice_files_test.sh KWENDO.EXE WINE-DIR SEED.kwendo-voice
set -eu
EXE=$1 SEED=$3
. "$(dirname "$0")/wine_test.sh"
wine_session "$2"
start_x 1024x768

# The voices lie in the prefix's Roaming AppData; a fresh folder for each run.
find "$WINEPREFIX/drive_c/users" -maxdepth 4 -path '*/AppData/Roaming/Kwendo' -exec rm -rf {} + 2>/dev/null || true
voices() { find "$WINEPREFIX/drive_c/users" -path '*/AppData/Roaming/Kwendo/voices/*' -prune -printf '%f\n' | sort | tr '\n' '|'; }
# kwendo WORDS...: the program's status, its output in $WORK/out and $WORK/err.
kwendo() { status=0; wine "$EXE" "$@" >"$WORK/out" 2>"$WORK/err" || status=$?; }

kwendo --import-voice "$(winepath -w "$SEED")"
[ "$status" = 0 ] && grep -q "is kept as 'Oma' (2 lines)" "$WORK/out" || fail "import: status $status: $(cat "$WORK/out" "$WORK/err")"
kwendo --import-voice "$(winepath -w "$SEED")"
grep -q "is kept as 'Oma 2'" "$WORK/out" || fail "the second import: $(cat "$WORK/out" "$WORK/err")"
[ "$(voices)" = "Oma|Oma 2|" ] || fail "the voices kept: $(voices)"
kwendo --export-voice "Oma 2" "$(winepath -w "$WORK/again.kwendo-voice")"
[ "$status" = 0 ] || fail "export: status $status: $(cat "$WORK/err")"
/usr/bin/python3 - "$SEED" "$WORK/again.kwendo-voice" <<'PY' || fail "the voice written out again is not the one taken in"
import sys, zipfile
first, again = (zipfile.ZipFile(f) for f in sys.argv[1:])
lines = lambda z: {n: z.read(n) for n in z.namelist() if n != "manifest.txt"}
sys.exit(lines(first) != lines(again) or "name Oma 2" not in again.read("manifest.txt").decode())
PY
echo "a voice taken in, twice, and written out again"

# The hostile files, each beside the words its refusal holds.
/usr/bin/python3 - "$WORK" "$SEED" <<'PY'
import sys, zipfile
work, seed = sys.argv[1], open(sys.argv[2], "rb").read()
def voice(name, entries):
    with zipfile.ZipFile(f"{work}/{name}.kwendo-voice", "w", zipfile.ZIP_DEFLATED) as z:
        for entry, data in entries:
            z.writestr(entry, data)
good = zipfile.ZipFile(sys.argv[2]).read("number-03.wav")
manifest = f"kwendo-voice 1\nname Oma\nfile number-03.wav {len(good)}\n"
voice("outside", [("manifest.txt", manifest), ("../number-03.wav", good)])
voice("bomb", [("manifest.txt", manifest), ("number-03.wav", bytes(50 << 20))])
voice("unknown", [("manifest.txt", manifest), ("number-03.wav", good), ("start.bat", "del *")])
open(f"{work}/cut.kwendo-voice", "wb").write(seed[: len(seed) // 2])
open(f"{work}/text.kwendo-voice", "wb").write(b"no voice at all\n")
PY
for case in "outside|has a path" "bomb|is too large" "unknown|is no recorded line" \
    "cut|not a zip archive" "text|not a zip archive"; do
    name=${case%%|*} words=${case#*|}
    kwendo --import-voice "$(winepath -w "$WORK/$name.kwendo-voice")"
    [ "$status" = 1 ] && grep -q "cannot import .*$words" "$WORK/err" ||
        fail "$name: status $status: $(cat "$WORK/out" "$WORK/err")"
done
[ "$(voices)" = "Oma|Oma 2|" ] || fail "the voices kept after the hostile files: $(voices)"
echo "wine voice files ok"
