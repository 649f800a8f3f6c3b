#!/bin/sh
# The game left alone: processor time over ten seconds (the pump must block, not spin)
# and resident memory after start-up. Usage: bench/idle_and_memory.sh build/release/kwendo
set -eu
GAME="$1"
export DISPLAY=:97 SDL_AUDIODRIVER=dummy
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $GAME_PID $XVFB 2>/dev/null || true' EXIT
sleep 1
"$GAME" >/dev/null 2>&1 &
GAME_PID=$!
sleep 5
ticks() { awk '{print $14 + $15}' "/proc/$GAME_PID/stat"; }
HZ=$(getconf CLK_TCK)
before=$(ticks)
sleep 10
after=$(ticks)
echo "idle: $(awk "BEGIN{printf \"%.2f\", 100 * ($after - $before) / $HZ / 10}") % of one core over 10 s"
echo "resident memory: $(awk '/VmRSS/ {printf "%.1f MB", $2 / 1024}' "/proc/$GAME_PID/status")"

# A game under way, left alone: the clock, the answer time and the blink hint tick.
WINDOW=$(xdotool search --name "Fimbo findet Zahlen mit Kwendo" | head -1)
xdotool mousemove --window "$WINDOW" 556 504 click 1
sleep 8  # the click sound, the shuffle and the first question
before=$(ticks)
sleep 10
after=$(ticks)
echo "running game, no input: $(awk "BEGIN{printf \"%.2f\", 100 * ($after - $before) / $HZ / 10}") % of one core over 10 s"
