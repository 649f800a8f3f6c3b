# Sourced after pulse_server.sh by what records a voice at the real window: a microphone on
# the test's own sound server.
#
#   start_microphone    a null sink "mic" whose monitor is the default source: whatever
#                       plays into it is what a program recording from the server hears
#   speak FILE          FILE said into the microphone; returns once it has been said
#   recorder_listens    (for wait_for) a program has opened the microphone
#   take_kept FILE      (for wait_for) the take lies on disk

start_microphone() {
    pactl load-module module-null-sink sink_name=mic rate=44100 channels=1 >/dev/null
    pactl set-default-source mic.monitor
}

speak() { paplay -d mic "$1"; }

recorder_listens() {
    streams=$(pactl list short source-outputs 2>/dev/null | grep -c . || true)
    seen "$streams streams record from the server; $(game_state)"
    [ "$streams" -gt 0 ]
}

take_kept() {
    seen "no take at $1 yet: $(find "$(dirname "$1")" 2>/dev/null | tr '\n' ' '); $(game_state)"
    [ -s "$1" ]
}
