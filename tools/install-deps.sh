#!/bin/sh
# Installs the Debian packages that one make command needs, if missing:
#   tools/install-deps.sh [run|test|bench|bench-web|screenshot|package|design|web|windows|fuzz]   (run unless told)
# make run gets what building and playing the game needs and nothing else; every other
# command adds its own, so that a player's machine keeps its sound system and its desktop.
set -e
COMMAND=${1:-run}

# Building and playing: the compiler and build tools, the libraries' headers (libzip and zlib
# for a recorded voice passed on as one file), the font built into the program, and what draws the title bar on a Wayland desktop that draws none itself.
BUILD="g++ cmake ninja-build pkg-config libsdl2-dev libjpeg-dev libfreetype-dev libsamplerate0-dev libzip-dev zlib1g-dev
 libx11-dev libxi-dev libwayland-dev libpulse-dev libasound2-dev libbrotli-dev fonts-liberation2 libdecor-0-plugin-1-cairo"
# The real window under an X server of its own: driven, photographed, measured.
WINDOW="xvfb xdotool imagemagick x11-utils x11-xserver-utils openbox python3 python3-numpy python3-pil"
# The browser edition: Debian's emscripten on Debian's library sources (the same build tools
# and font, and jpegtran for the packs' pictures); its tests drive chromium, Firefox and WebKitGTK.
WEB="cmake ninja-build pkg-config fonts-liberation2 fonttools python3 python3-brotli python3-numpy emscripten node-acorn xz-utils brotli
 libjpeg-turbo-progs
 chromium firefox-esr webkit2gtk-driver"
# A node from elsewhere brings its own npm, which Debian's npm would conflict with.
command -v npm >/dev/null || WEB="$WEB nodejs npm"
# The Windows edition: cross-built with Debian's mingw-w64 from Debian's library sources, packed
# with NSIS, tried under Wine.
WINDOWS="cmake ninja-build pkg-config fonts-liberation2 python3 mingw-w64 g++-mingw-w64-x86-64-posix nasm nsis
 wine64 wine"

case "$COMMAND" in
  run) PACKAGES="$BUILD" ;;
  # Every test: GoogleTest, the real window on X and on Wayland (weston), a private sound
  # server and its recorder, reading the window's words (tesseract), the installed tree's
  # checkers, the page in three browsers, the Windows edition under Wine, and the files the
  # program touches (strace). The page's figures take the same, and Lighthouse (from npm, below).
  test|bench-web) PACKAGES="$BUILD $WINDOW $WEB $WINDOWS libgtest-dev libgmock-dev weston pulseaudio pulseaudio-utils
    tesseract-ocr tesseract-ocr-eng desktop-file-utils appstream groff-base stress-ng strace" ;;
  # The Windows program's start is timed under Wine beside the Linux program's.
  bench) PACKAGES="$BUILD $WINDOWS libbenchmark-dev xvfb" ;;
  # The recorder's picture records from a private sound server.
  screenshot) PACKAGES="$BUILD $WINDOW pulseaudio pulseaudio-utils" ;;
  package) PACKAGES="$BUILD dpkg-dev lintian" ;;
  # The picture of the libraries: CMake draws them, graphviz lays them out.
  design) PACKAGES="$BUILD graphviz" ;;
  web) PACKAGES="$WEB" ;;
  windows) PACKAGES="$WINDOWS" ;;
  # The readers under Debian's clang and its libFuzzer.
  fuzz) PACKAGES="cmake ninja-build pkg-config clang-14 libclang-rt-14-dev libjpeg-dev libsamplerate0-dev libbrotli-dev
    libzip-dev zlib1g-dev python3-brotli python3-numpy libjpeg-turbo-progs" ;;
  *) echo "usage: $0 [run|test|bench|bench-web|screenshot|package|design|web|windows|fuzz]" >&2; exit 2 ;;
esac

# The browser's and Windows' libraries are built from Debian's source packages.
case "$COMMAND" in test|bench|bench-web|web|windows) "$(dirname "$0")/add-deb-src.sh" ;; esac

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "installing for make $COMMAND:$missing"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi

# The browser tests' npm packages, and Lighthouse for the page's figures, exactly as their
# committed lockfiles have them.
npm_packages() {
  [ "$1/node_modules/.package-lock.json" -nt "$1/package-lock.json" ] || {
    echo "installing $2 ($1/package-lock.json)"
    (cd "$1" && npm ci --no-audit --no-fund)
  }
}
web="$(dirname "$0")/../web"
case "$COMMAND" in test|web|bench-web) npm_packages "$web/tests" "the browser tests' npm packages" ;; esac
[ "$COMMAND" != bench-web ] || npm_packages "$web/bench-lighthouse" "Lighthouse"
