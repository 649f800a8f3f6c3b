#!/bin/sh
# Builds the game for release, as users have it: build/release/kwendo (or in DIR).
#   tools/build-release.sh [DIR]   JOBS: parallel compilers (all cores unless given)
set -e
cd "$(dirname "$0")/.."
DIR=${1:-build/release}
cmake -S . -B "$DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKWENDO_TESTS=OFF >/dev/null
cmake --build "$DIR" ${JOBS:+-j "$JOBS"}
