#!/bin/sh
# The voice fuzzer's seeds: real exports of small voices, made by the program itself from a
# store of the script's own, into fuzz/seeds/voice/. Run again when the voice's file changes.
# Usage: fuzz/make_voice_seeds.sh <kwendo program>
set -eu
KWENDO="$1"
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SEEDS="$ROOT/fuzz/seeds/voice"
STORE="$(mktemp -d)"
trap 'rm -rf "$STORE"' EXIT
mkdir -p "$SEEDS"

# A voice of the game's short built-in sounds (8-bit, 11,025 Hz), as any WAVE the game plays.
mkdir -p "$STORE/kwendo/voices/Oma"
cp "$ROOT/assets/sounds/SOUND21.wav" "$STORE/kwendo/voices/Oma/number-03.wav"
cp "$ROOT/assets/sounds/SOUND16.wav" "$STORE/kwendo/voices/Oma/goodbye.wav"
# A voice as the recorder keeps its takes: 16-bit mono at 22,050 Hz, a tenth of a second.
VOICE="$STORE/kwendo/voices/Frau Müller-Łukasz"
mkdir -p "$VOICE"
/usr/bin/python3 - "$VOICE/praise.wav" <<'PY'
import math, struct, sys, wave
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(22050)
    w.writeframes(b"".join(struct.pack("<h", int(8000 * math.sin(i * 0.13))) for i in range(2205)))
PY
XDG_DATA_HOME="$STORE" "$KWENDO" --export-voice Oma "$SEEDS/built-in-sounds.kwendo-voice"
XDG_DATA_HOME="$STORE" "$KWENDO" --export-voice "Frau Müller-Łukasz" "$SEEDS/recorded-take.kwendo-voice"
