#!/bin/sh
# The web build compiles SDL2, libjpeg-turbo and FreeType from Debian's own sources: apt needs
# a deb-src entry beside the archive's binary one.
set -e
list=/etc/apt/sources.list.d/kwendo-deb-src.sources
grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && exit 0
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' 'Components: main' \
  'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' | $SUDO tee "$list" >/dev/null
$SUDO apt-get update -qq
