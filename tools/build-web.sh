#!/bin/sh
# Builds the game as a web page in build/web: SDL2, libjpeg, FreeType and libsamplerate from
# Debian's sources into build/web-prefix once, then the program and the page with emscripten.
#   tools/build-web.sh   JOBS: parallel compilers (all cores unless given)
set -e
cd "$(dirname "$0")/.."
PREFIX="$(pwd)/build/web-prefix"
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3 PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig"
tools/build-web-libs.sh "$PREFIX"
emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKWENDO_TESTS=OFF \
  -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DKWENDO_WEB_OUT="$(pwd)/build/web" >/dev/null
cmake --build build/web-build ${JOBS:+-j "$JOBS"}
