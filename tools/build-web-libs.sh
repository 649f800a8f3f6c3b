#!/bin/sh
# Builds SDL2, libjpeg-turbo, FreeType and libsamplerate for the browser from Debian's source packages,
# into PREFIX (build/web-prefix unless given). Each library is built only when it is missing
# there; all four take about two minutes.
set -e
PREFIX=$(realpath -m "${1:-build/web-prefix}")
WORK="$PREFIX.work"
export NODE_PATH=/usr/share/nodejs
# emcc starts a Python for every compiler check; Debian's own starts twice as fast as a
# version manager's shim.
export EMSDK_PYTHON=/usr/bin/python3
mkdir -p "$PREFIX" "$WORK"
cd "$WORK"

# One line as each library's build starts: the whole takes minutes, and says nothing else.
say() { echo "web libraries: $*"; }

# The upstream tarball of a Debian source package, unpacked into ./<package>.
unpack() {
  package=$1
  [ -d "$package" ] && return 0
  ls "$package"_*.orig.tar.* >/dev/null 2>&1 || {
    say "fetching Debian's source package $package"
    apt-get source --download-only "$package" >/dev/null
  }
  mkdir "$package"
  tar -xf "$(ls "$package"_*.orig.tar.* | head -n 1)" -C "$package" --strip-components=1
}

# logged LOG COMMAND...: the command's output goes to LOG, and is shown when it fails.
logged() {
  log=$1; shift
  "$@" >"$log" 2>&1 || { tail -n 30 "$log"; echo "failed; the whole output is in $WORK/$log" >&2; exit 1; }
}

# cmake for emcc, then build and install one target.
build() {
  name=$1 target=$2; shift 2
  logged "$name-configure.log" emcmake cmake -S "$name" -B "$name-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" "$@"
  logged "$name-build.log" cmake --build "$name-build" -j 2 --target "$target"
}

# SDL's own configure would run some 300 compiler checks through emcc, minutes of work. SDL
# ships its answers for the browser (SDL_config_emscripten.h, which its SDL_config.h picks),
# so its sources compile as they are: the portable core and the browser's own drivers.
SDL_SOURCES=". atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file
 filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten loadso/dlopen locale
 locale/emscripten main/dummy misc misc/emscripten power power/emscripten render render/software
 sensor sensor/dummy stdlib thread thread/generic timer timer/unix video video/dummy
 video/emscripten video/yuv2rgb libm"
if [ ! -f "$PREFIX/lib/libSDL2.a" ]; then
  say "SDL2 for the browser into $PREFIX (its core and the browser's drivers, the longest)"
  unpack libsdl2
  rm -rf libsdl2-build && mkdir libsdl2-build
  for dir in $SDL_SOURCES; do ls libsdl2/src/$dir/*.c; done >libsdl2-sources
  logged libsdl2-build.log xargs -P 2 -I {} sh -c 'emcc -O2 -DNDEBUG -fno-strict-aliasing -fvisibility=hidden -w \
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
fi

if [ ! -f "$PREFIX/lib/libjpeg.a" ]; then
  say "libjpeg-turbo for the browser into $PREFIX"
  unpack libjpeg-turbo
  # CMake's size checks misread emcc's answers; wasm32 has 4-byte size_t and long.
  build libjpeg-turbo jpeg-static -DSIZE_T=4 -DHAVE_SIZE_T=TRUE -DUNSIGNED_LONG=4 -DHAVE_UNSIGNED_LONG=TRUE \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF
  mkdir -p "$PREFIX/include" "$PREFIX/lib"
  cp libjpeg-turbo-build/jconfig.h libjpeg-turbo/jpeglib.h libjpeg-turbo/jmorecfg.h libjpeg-turbo/jerror.h "$PREFIX/include/"
  cp libjpeg-turbo-build/libjpeg.a "$PREFIX/lib/"
fi

# FreeType with what the game's TrueType fonts need: its other font formats and renderers
# would add a third to the page's code. A prefix built with another list is built again.
FREETYPE_MODULES="tt_driver_class sfnt_module_class ft_smooth_renderer_class"
if [ "$(cat "$PREFIX/share/freetype-modules" 2>/dev/null)" != "$FREETYPE_MODULES" ]; then
  say "FreeType (TrueType only) for the browser into $PREFIX"
  unpack freetype
  rm -rf freetype-build
  for module in $FREETYPE_MODULES; do
    case $module in *_driver_class) kind=FT_Driver_ClassRec ;; *_renderer_class) kind=FT_Renderer_Class ;; *) kind=FT_Module_Class ;; esac
    echo "FT_USE_MODULE( $kind, $module )"
  done >freetype/include/freetype/config/ftmodule.h
  build freetype all -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake --install freetype-build >/dev/null
  mkdir -p "$PREFIX/share"
  echo "$FREETYPE_MODULES" >"$PREFIX/share/freetype-modules"
fi

if [ ! -f "$PREFIX/lib/libsamplerate.a" ]; then
  say "libsamplerate for the browser into $PREFIX"
  unpack libsamplerate
  # The game converts with the fastest sinc only; the others' tables would add 1.4 MB to the page.
  build libsamplerate all -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF -DLIBSAMPLERATE_EXAMPLES=OFF \
    -DLIBSAMPLERATE_INSTALL=ON -DLIBSAMPLERATE_ENABLE_SINC_MEDIUM_CONVERTER=OFF \
    -DLIBSAMPLERATE_ENABLE_SINC_BEST_CONVERTER=OFF
  cmake --install libsamplerate-build >/dev/null
fi
