# Sourced by build-web-libs.sh and build-windows-libs.sh: the game's libraries from Debian's
# source packages, built in $WORK into $PREFIX with $CMAKE (a cmake that targets the platform).

# The browser compiles a function a second time, optimised, in a background job once it has run
# often; for brotli's decoder and FreeType's hinting interpreter, each one function of 20 KB with
# every part drawn inline, that took 400 and 340 ms of a processor while the game starts on the
# page. Their parts kept as functions of their own are compiled apart, and only the busy ones.
SMALL_FUNCTIONS=-fno-inline-functions

# say TEXT: what starts now, for the long steps.
say() { echo "  $*"; }

# The upstream tarball of a Debian source package, unpacked into ./<package>.
unpack() {
  package=$1
  [ -d "$package" ] && return 0
  ls "$package"_*.orig.tar.* >/dev/null 2>&1 || {
    say "fetching Debian's source package $package"
    logged "$package-download.log" apt-get source --download-only "$package"
  }
  mkdir "$package"
  tar -xf "$(ls "$package"_*.orig.tar.* | head -n 1)" -C "$package" --strip-components=1
}

# logged LOG COMMAND...: the command's output goes to LOG, and is shown when it fails.
logged() {
  log=$1; shift
  "$@" >"$log" 2>&1 || { tail -n 30 "$log"; echo "failed; the whole output is in $WORK/$log" >&2; exit 1; }
}

# Configure, then build and install one target.
build() {
  name=$1 target=$2; shift 2
  say "building $name"
  logged "$name-configure.log" $CMAKE -S "$name" -B "$name-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" "$@"
  logged "$name-build.log" cmake --build "$name-build" -j 2 --target "$target"
}

# libjpeg-turbo's static library and the four headers a reader needs; its programs are left out.
build_jpeg() {
  [ -f "$PREFIX/lib/libjpeg.a" ] && return 0
  unpack libjpeg-turbo
  build libjpeg-turbo jpeg-static -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF "$@"
  mkdir -p "$PREFIX/include" "$PREFIX/lib"
  cp libjpeg-turbo-build/jconfig.h libjpeg-turbo/jpeglib.h libjpeg-turbo/jmorecfg.h libjpeg-turbo/jerror.h "$PREFIX/include/"
  cp libjpeg-turbo-build/libjpeg.a "$PREFIX/lib/"
}

# FreeType with what the game's TrueType fonts need: its other font formats and renderers
# would add a third to the program's code. Nor does it read gzipped fonts: its own copy of
# zlib for them would clash with the zlib under libzip. Its functions stay functions (see
# SMALL_FUNCTIONS). A prefix built otherwise is built again.
FREETYPE_MODULES="tt_driver_class sfnt_module_class ft_smooth_renderer_class"
FREETYPE_BUILD="$FREETYPE_MODULES; no gzip; $SMALL_FUNCTIONS"
build_freetype() {
  [ "$(cat "$PREFIX/share/freetype-modules" 2>/dev/null)" = "$FREETYPE_BUILD" ] && return 0
  unpack freetype
  rm -rf freetype-build
  for module in $FREETYPE_MODULES; do
    case $module in *_driver_class) kind=FT_Driver_ClassRec ;; *_renderer_class) kind=FT_Renderer_Class ;; *) kind=FT_Module_Class ;; esac
    echo "FT_USE_MODULE( $kind, $module )"
  done >freetype/include/freetype/config/ftmodule.h
  sed -i 's|^#define FT_CONFIG_OPTION_USE_ZLIB$|/* #undef FT_CONFIG_OPTION_USE_ZLIB */|' freetype/include/freetype/config/ftoption.h
  build freetype all -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DCMAKE_C_FLAGS="$SMALL_FUNCTIONS"
  cmake --install freetype-build >/dev/null
  mkdir -p "$PREFIX/share"
  echo "$FREETYPE_BUILD" >"$PREFIX/share/freetype-modules"
}

# The game converts with the fastest sinc only; the others' tables would add 1.4 MB.
build_samplerate() {
  [ -f "$PREFIX/lib/libsamplerate.a" ] && return 0
  unpack libsamplerate
  build libsamplerate all -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF -DLIBSAMPLERATE_EXAMPLES=OFF \
    -DLIBSAMPLERATE_INSTALL=ON -DLIBSAMPLERATE_ENABLE_SINC_MEDIUM_CONVERTER=OFF \
    -DLIBSAMPLERATE_ENABLE_SINC_BEST_CONVERTER=OFF
  cmake --install libsamplerate-build >/dev/null
}

# Brotli's decoder, for the page's compressed files (media/compressed.h). Brotli forces its parts
# inline into one function of some 20 KB; here they stay functions (see SMALL_FUNCTIONS). A
# prefix built otherwise is built again.
BROTLI_BUILD="parts not forced inline; $SMALL_FUNCTIONS"
build_brotli() {
  [ -f "$PREFIX/lib/libbrotlidec.a" ] && [ "$(cat "$PREFIX/share/brotli-build" 2>/dev/null)" = "$BROTLI_BUILD" ] && return 0
  unpack brotli
  sed -i 's|^#define BROTLI_INLINE BROTLI_MAYBE_INLINE __attribute__((__always_inline__))$|#define BROTLI_INLINE BROTLI_MAYBE_INLINE|' \
    brotli/c/common/platform.h
  rm -rf brotli-build
  build brotli brotlidec-static -DBROTLI_DISABLE_TESTS=ON -DCMAKE_C_FLAGS="$SMALL_FUNCTIONS"
  mkdir -p "$PREFIX/include" "$PREFIX/lib" "$PREFIX/share"
  cp -r brotli/c/include/brotli "$PREFIX/include/"
  cp brotli-build/libbrotlicommon-static.a "$PREFIX/lib/libbrotlicommon.a"
  cp brotli-build/libbrotlidec-static.a "$PREFIX/lib/libbrotlidec.a"
  echo "$BROTLI_BUILD" >"$PREFIX/share/brotli-build"
}

# zlib, the deflate under libzip: its static library and its two headers. Its own CMake
# build wants the Windows resources Debian's tarball leaves out and names its DLL and its static
# library alike on the page; the core that libzip calls is compiled here instead.
build_zlib() {
  [ -f "$PREFIX/lib/libz.a" ] && return 0
  unpack zlib
  mkdir -p zlib-core
  cat >zlib-core/CMakeLists.txt <<'CORE'
cmake_minimum_required(VERSION 3.13)
project(zlib_core C)
set(src ${CMAKE_SOURCE_DIR}/../zlib)
add_library(z STATIC ${src}/adler32.c ${src}/compress.c ${src}/crc32.c ${src}/deflate.c ${src}/inffast.c
  ${src}/inflate.c ${src}/inftrees.c ${src}/trees.c ${src}/uncompr.c ${src}/zutil.c)
CORE
  build zlib-core z
  mkdir -p "$PREFIX/include" "$PREFIX/lib"
  cp zlib/zlib.h zlib/zconf.h "$PREFIX/include/"
  cp zlib-core-build/libz.a "$PREFIX/lib/"
}

# libzip, for a voice passed on as one file (voice/zip_image.h): deflate alone, no encryption,
# no other compressors, no tools; its pkg-config file tells the game's build where it is.
# Static, its zipconf.h says so (ZIP_STATIC) to whatever includes it.
build_libzip() {
  [ -f "$PREFIX/lib/libzip.a" ] && return 0
  build_zlib
  unpack libzip
  build libzip zip -DBUILD_SHARED_LIBS=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF \
    -DBUILD_DOC=OFF -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
    -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
    -DZLIB_INCLUDE_DIR="$PREFIX/include" -DZLIB_LIBRARY="$PREFIX/lib/libz.a" "$@"
  cmake --install libzip-build >/dev/null
}
