#!/bin/sh
# Runs every benchmark. Usage: bench/run.sh <bench build dir> <release game binary> [<kwendo.exe>]
set -eu
DIR="$1"
GAME="$2"
EXE="${3:-}"
for b in "$DIR"/bench_*; do
    case "$b" in *bench_startup | *bench_wait_idle | *bench_pace) continue ;; esac
    [ -x "$b" ] && SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$b"
done
export DISPLAY=:96
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
sleep 1
for i in 1 2 3 4 5; do SDL_AUDIODRIVER=dummy "$DIR/bench_startup"; done
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$DIR/bench_wait_idle"
for i in 1 2 3; do SDL_AUDIODRIVER=dummy "$DIR/bench_pace"; done
# The Windows program (make windows): its size, and its start to the first frame under Wine,
# in a prefix of the benchmark's own with Wine's server already running, beside the Linux
# program's, both seen from outside the same way.
if [ -n "$EXE" ]; then
    (
        . "$(dirname "$0")/../tests/windows/wine_env.sh"
        "$(dirname "$0")/../tests/windows/wine_prefix.sh" "$DIR/wine" >/dev/null
        wine_environment "$DIR/wine"
        export SDL_AUDIODRIVER=dummy
        echo "kwendo.exe: $(stat -c %s "$EXE") bytes; $(ls "$(dirname "$EXE")"/kwendo-*-setup.exe | xargs -n 1 basename): $(stat -c %s "$(dirname "$EXE")"/kwendo-*-setup.exe) bytes"
        wineserver -p
        # Wine starts its own services with the first program; that start is not the game's.
        "$(dirname "$0")/window_start.py" 1 wine "$EXE" >/dev/null
        echo "start to window, the Linux program: $("$(dirname "$0")/window_start.py" 5 "$GAME")"
        echo "start to window, kwendo.exe under Wine: $("$(dirname "$0")/window_start.py" 5 wine "$EXE")"
        wineserver -k
    )
fi
kill "$XVFB"
"$(dirname "$0")/idle_and_memory.sh" "$GAME"
