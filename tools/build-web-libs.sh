#!/bin/sh
# Builds SDL2, libjpeg-turbo, FreeType, libsamplerate, brotli, zlib and libzip for the browser
# from Debian's source packages, into PREFIX (build/web-prefix unless given). Each library is
# built only when it is missing there; all of them take about two minutes.
set -e
PREFIX=$(realpath -m "${1:-build/web-prefix}")
WORK="$PREFIX.work"
export NODE_PATH=/usr/share/nodejs
# emcc starts a Python for every compiler check; Debian's own starts twice as fast as a
# version manager's shim.
export EMSDK_PYTHON=/usr/bin/python3
mkdir -p "$PREFIX" "$WORK"
CMAKE="emcmake cmake"
. "$(dirname "$0")/deb-source-libs.sh"
cd "$WORK"

# SDL's own configure would run some 300 compiler checks through emcc, minutes of work. SDL
# ships its answers for the browser (SDL_config_emscripten.h, which its SDL_config.h picks),
# so its sources compile as they are: the portable core and the browser's own drivers.
SDL_SOURCES=". atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file
 filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten loadso/dlopen locale
 locale/emscripten main/dummy misc misc/emscripten power power/emscripten render render/software
 sensor sensor/dummy stdlib thread thread/generic timer timer/unix video video/dummy
 video/emscripten video/yuv2rgb libm"
# The game draws its frames itself and puts them on a 2D canvas: SDL without OpenGL ES and EGL
# leaves WebGL's whole library out of the program's script, and SDL lean and mean (no fast
# blitters for every pair of pixel formats, no software renderer) leaves a fifth of the program's
# code out. (A library built before, otherwise, is built again.)
if [ ! -f "$PREFIX/lib/libSDL2.a" ] || [ ! -f "$PREFIX/lib/libSDL2.lean-without-gl" ]; then
  unpack libsdl2
  sed -i -e 's|^#define SDL_VIDEO_OPENGL_ES2 1|/* #undef SDL_VIDEO_OPENGL_ES2 */|' \
    -e 's|^#define SDL_VIDEO_OPENGL_EGL 1|/* #undef SDL_VIDEO_OPENGL_EGL */|' libsdl2/include/SDL_config_emscripten.h
  say "building libsdl2"
  rm -rf libsdl2-build && mkdir libsdl2-build
  for dir in $SDL_SOURCES; do ls libsdl2/src/$dir/*.c; done >libsdl2-sources
  logged libsdl2-build.log xargs -P 2 -I {} sh -c 'emcc -O2 -DNDEBUG -DSDL_LEAN_AND_MEAN=1 -fno-strict-aliasing -fvisibility=hidden -w \
    -Ilibsdl2/include -c {} -o libsdl2-build/$(echo {} | tr / _).o' <libsdl2-sources
  emar rcs libsdl2-build/libSDL2.a libsdl2-build/*.o
  mkdir -p "$PREFIX/include/SDL2" "$PREFIX/lib/cmake/SDL2"
  cp libsdl2/include/*.h "$PREFIX/include/SDL2/"
  cp libsdl2-build/libSDL2.a "$PREFIX/lib/"
  cat >"$PREFIX/lib/cmake/SDL2/SDL2Config.cmake" <<'CONFIG'
# SDL2 for the browser, compiled from its sources by tools/build-web-libs.sh.
get_filename_component(SDL2_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 STATIC IMPORTED)
  set_target_properties(SDL2::SDL2 PROPERTIES IMPORTED_LOCATION "${SDL2_PREFIX}/lib/libSDL2.a"
    INTERFACE_INCLUDE_DIRECTORIES "${SDL2_PREFIX}/include/SDL2")
endif()
CONFIG
  rm -f "$PREFIX/lib/libSDL2.without-gl"
  touch "$PREFIX/lib/libSDL2.lean-without-gl"
fi

# CMake's size checks misread emcc's answers; wasm32 has 4-byte size_t and long, 8-byte off_t.
build_jpeg -DSIZE_T=4 -DHAVE_SIZE_T=TRUE -DUNSIGNED_LONG=4 -DHAVE_UNSIGNED_LONG=TRUE -DWITH_SIMD=OFF
build_freetype
build_samplerate
build_brotli
build_libzip -DSIZEOF_OFF_T=8 -DHAVE_SIZEOF_OFF_T=TRUE -DSIZEOF_SIZE_T=4 -DHAVE_SIZEOF_SIZE_T=TRUE
