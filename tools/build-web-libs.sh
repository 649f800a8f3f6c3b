#!/bin/sh
# Builds SDL2, libjpeg-turbo, FreeType and libsamplerate for the browser from Debian's source packages,
# into PREFIX (build/web-prefix unless given). Each library is built only when it is missing
# there: the SDL configure alone takes minutes, since every check runs emcc.
set -e
PREFIX=$(realpath -m "${1:-build/web-prefix}")
WORK="$PREFIX.work"
export NODE_PATH=/usr/share/nodejs
mkdir -p "$PREFIX" "$WORK"
cd "$WORK"

# The upstream tarball of a Debian source package, unpacked into ./<package>.
unpack() {
  package=$1
  [ -d "$package" ] && return 0
  ls "$package"_*.orig.tar.* >/dev/null 2>&1 || apt-get source --download-only "$package" >/dev/null
  mkdir "$package"
  tar -xf "$(ls "$package"_*.orig.tar.* | head -n 1)" -C "$package" --strip-components=1
}

# cmake for emcc, then build and install one target.
build() {
  name=$1 target=$2; shift 2
  emcmake cmake -S "$name" -B "$name-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" "$@" >"$name-configure.log"
  cmake --build "$name-build" -j 2 --target "$target" >"$name-build.log"
}

if [ ! -f "$PREFIX/lib/libSDL2.a" ]; then
  unpack libsdl2
  build libsdl2 all -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
  cmake --install libsdl2-build >/dev/null
fi

if [ ! -f "$PREFIX/lib/libjpeg.a" ]; then
  unpack libjpeg-turbo
  # CMake's size checks misread emcc's answers; wasm32 has 4-byte size_t and long.
  build libjpeg-turbo jpeg-static -DSIZE_T=4 -DHAVE_SIZE_T=TRUE -DUNSIGNED_LONG=4 -DHAVE_UNSIGNED_LONG=TRUE \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF
  mkdir -p "$PREFIX/include" "$PREFIX/lib"
  cp libjpeg-turbo-build/jconfig.h libjpeg-turbo/jpeglib.h libjpeg-turbo/jmorecfg.h libjpeg-turbo/jerror.h "$PREFIX/include/"
  cp libjpeg-turbo-build/libjpeg.a "$PREFIX/lib/"
fi

if [ ! -f "$PREFIX/lib/libfreetype.a" ]; then
  unpack freetype
  build freetype all -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake --install freetype-build >/dev/null
fi

if [ ! -f "$PREFIX/lib/libsamplerate.a" ]; then
  unpack libsamplerate
  build libsamplerate all -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF -DLIBSAMPLERATE_EXAMPLES=OFF \
    -DLIBSAMPLERATE_INSTALL=ON
  cmake --install libsamplerate-build >/dev/null
fi
