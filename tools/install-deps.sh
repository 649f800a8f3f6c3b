#!/bin/sh
# Installs the Debian packages that building, running and testing need, if missing.
set -e
PACKAGES="cmake ninja-build g++ pkg-config libsdl2-dev libjpeg-dev libfreetype-dev libsamplerate0-dev libx11-dev libxi-dev libwayland-dev
 libpulse-dev libasound2-dev
 fonts-liberation2 libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool imagemagick x11-utils x11-xserver-utils python3
 openbox desktop-file-utils appstream groff-base weston libdecor-0-plugin-1-cairo
 pulseaudio pulseaudio-utils python3-numpy python3-pil tesseract-ocr tesseract-ocr-eng"
# make package also checks the package.
[ "${1:-}" = package ] && PACKAGES="$PACKAGES dpkg-dev lintian"
# make fuzz builds the fuzz targets with Debian's clang and its libFuzzer.
[ "${1:-}" = fuzz ] && PACKAGES="$PACKAGES clang-14 libclang-rt-14-dev"
# make web builds with Debian's emscripten from Debian's library sources; its tests drive chromium,
# Firefox and WebKitGTK.
if [ "${1:-}" = web ]; then
  PACKAGES="$PACKAGES emscripten node-acorn chromium xz-utils brotli firefox-esr webkit2gtk-driver"
  # A node from elsewhere brings its own npm, which Debian's npm would conflict with.
  command -v npm >/dev/null || PACKAGES="$PACKAGES nodejs npm"
  "$(dirname "$0")/add-deb-src.sh"
fi
# make windows cross-builds with Debian's mingw-w64 from Debian's library sources and packs
# with NSIS; its tests run the program under Wine.
if [ "${1:-}" = windows ]; then
  PACKAGES="$PACKAGES mingw-w64 g++-mingw-w64-x86-64-posix nasm nsis wine64 wine"
  "$(dirname "$0")/add-deb-src.sh"
fi
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "installing:$missing"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
# The browser tests' npm packages, exactly as the committed lockfile has them.
if [ "${1:-}" = web ]; then
  tests="$(dirname "$0")/../web/tests"
  [ "$tests/node_modules/.package-lock.json" -nt "$tests/package-lock.json" ] ||
    (cd "$tests" && npm ci --no-audit --no-fund)
fi
