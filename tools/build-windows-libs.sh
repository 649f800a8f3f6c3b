#!/bin/sh
# Builds SDL2, libjpeg-turbo, FreeType, libsamplerate, brotli, zlib and libzip for 64-bit Windows from Debian's
# source packages with the mingw-w64 cross compilers, into PREFIX (build/windows-prefix unless
# given), as static libraries. Each library is built only when it is missing there; all of them
# take about five minutes of processor time, SDL most of it.
set -e
PREFIX=$(realpath -m "${1:-build/windows-prefix}")
WORK="$PREFIX.work"
TOOLCHAIN=$(realpath "$(dirname "$0")/../windows/toolchain.cmake")
mkdir -p "$PREFIX" "$WORK"
CMAKE="cmake --toolchain $TOOLCHAIN -DKWENDO_WINDOWS_PREFIX=$PREFIX"
. "$(dirname "$0")/deb-source-libs.sh"
cd "$WORK"

# SDL with Windows' own drivers (Direct3D, WASAPI, XInput), for a static link.
if [ ! -f "$PREFIX/lib/libSDL2.a" ]; then
  unpack libsdl2
  build libsdl2 all -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  cmake --install libsdl2-build >/dev/null
fi
# With nasm at hand, libjpeg-turbo decodes with its SIMD code.
build_jpeg
build_freetype
build_samplerate
build_brotli
build_libzip
