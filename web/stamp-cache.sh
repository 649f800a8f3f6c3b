#!/bin/sh
# Names every file of the built page in its service worker, under a cache named by their
# contents, so that a new build replaces what browsers keep; and compresses the program for
# servers that send precompressed files (gzip, and brotli for the browsers that take it), once
# for each new build of it: brotli's best takes half a minute.
set -e
cd "$1"
files=$(ls | grep -v -e '^sw\.js$' -e '\.gz$' -e '\.br$' | sort)
stamp=$(cat $files | sha256sum | cut -c1-16)
list=$(printf '"./"'; for f in $files; do printf ', "%s"' "$f"; done)
sed -e "s|@STAMP@|$stamp|" -e "s|@FILES@|$list|" sw.js > sw.js.new && mv sw.js.new sw.js
for f in kwendo.wasm kwendo.js; do
  [ "$f.gz" -nt "$f" ] || gzip -9 -n -k -f "$f"
  [ "$f.br" -nt "$f" ] || brotli -q 11 -k -f "$f"
done
