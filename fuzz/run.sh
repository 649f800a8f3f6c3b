#!/bin/sh
# Runs every fuzz target for some seconds, seeded from the built-in files (the pack fuzzer from
# the packs the fuzz build made as the page's are, the shared one and the languages'), and tells each
# one's executions. An input that crashes or hangs a target lands in fuzz/found/<target>/,
# where the tests replay it from then on.
# Usage: fuzz/run.sh <fuzz build dir> <seconds per target>
set -u
DIR="$1"
SECONDS_EACH="$2"
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
failed=""
for target in wave bmp icon jpeg pack voice; do
    # The sounds and bitmaps are cut to their first bytes, where all that is read lies;
    # whole pictures and sounds would only slow every run down.
    case $target in
        wave) seeds="$ROOT/assets/sounds" length=8192 ;;
        bmp) seeds="$ROOT/assets/pictures/*.bmp" length=8192 ;;
        icon) seeds="$ROOT/assets/pictures/*.ico" length=0 ;;
        jpeg) seeds="$ROOT/assets/pictures/*.jpg" length=0 ;;
        pack) seeds="" length=0 ;;
        # Real exports of small voices (fuzz/make_voice_seeds.sh), whole: a zip's directory is at its end.
        voice) seeds="$ROOT/fuzz/seeds/voice" length=0 ;;
    esac
    corpus="$DIR/corpus/$target"
    found="$ROOT/fuzz/found/$target"
    mkdir -p "$corpus" "$DIR/seeds/$target" "$found"
    if [ "$target" = pack ]; then
        "$ROOT/fuzz/cut_packs.py" 8192 "$DIR/seeds/pack" "$DIR"/packs/*.pack
    else
        # shellcheck disable=SC2086
        find $seeds -type f -exec cp {} "$DIR/seeds/$target/" \;
    fi
    log="$DIR/$target.log"
    "$DIR/${target}_fuzzer" -max_total_time="$SECONDS_EACH" -timeout=10 -max_len="$length" -print_final_stats=1 \
        -artifact_prefix="$found/" "$corpus" "$DIR/seeds/$target" >"$log" 2>&1
    status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    if [ $status -eq 0 ]; then
        echo "fuzz $target: ${runs:-?} executions in $SECONDS_EACH s, nothing found"
    else
        echo "fuzz $target: ${runs:-?} executions, FOUND a fault (status $status), input in $found; log: $log"
        failed="$failed $target"
    fi
done
[ -z "$failed" ] || { echo "fuzz: faults found in:$failed"; exit 1; }
