# Sourced by build-web-libs.sh and build-windows-libs.sh: the game's libraries from Debian's
# source packages, built in $WORK into $PREFIX with $CMAKE (a cmake that targets the platform).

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
# would add a third to the program's code. A prefix built with another list is built again.
FREETYPE_MODULES="tt_driver_class sfnt_module_class ft_smooth_renderer_class"
build_freetype() {
  [ "$(cat "$PREFIX/share/freetype-modules" 2>/dev/null)" = "$FREETYPE_MODULES" ] && return 0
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
