#!/bin/sh
# Runs every benchmark. Usage: bench/run.sh <bench build dir> <release game binary>
set -eu
DIR="$1"
GAME="$2"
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
kill "$XVFB"
"$(dirname "$0")/idle_and_memory.sh" "$GAME"
