#!/bin/sh
# Names every file of the built page in its service worker, under a cache named by their
# contents, so that a new build replaces what browsers keep: the files every visit needs, and
# by language its still picture and pack, kept only for the language the page was played in.
# Compresses the programs (the game's and the recorder's) for servers that send precompressed
# files (gzip, and brotli for the browsers that take it), once for each new build of each:
# brotli's best takes half a minute. The packs' files are compressed already
# (web/compress.py): the packs go as they are.
set -e
cd "$1"
# Compressed copies an earlier build left beside the packs would be sent in their place.
rm -f kwendo-*.pack.gz kwendo-*.pack.br
files=$(ls | grep -v -e '^sw\.js$' -e '\.gz$' -e '\.br$' | sort)
stamp=$(cat $files | sha256sum | cut -c1-16)
# The recorder's files (?record) are fetched by the adult who records, never for the game.
list=$(printf '"./"'; for f in $files; do case $f in curtains-*|kwendo-*.pack|recorder.js|kwendo-recorder.*) ;; *) printf ', "%s"' "$f";; esac; done)
own=$(for still in curtains-*.webp; do
  language=${still#curtains-}; language=${language%.webp}
  printf '"%s": ["%s"' "$language" "$still"
  [ ! -f "kwendo-$language.pack" ] || printf ', "kwendo-%s.pack"' "$language"
  printf '], '
done)
sed -e "s|@STAMP@|$stamp|" -e "s|@FILES@|$list|" -e "s|@LANGUAGE_FILES@|{${own%, }}|" sw.js > sw.js.new && mv sw.js.new sw.js
for f in kwendo.wasm kwendo.js kwendo-recorder.wasm kwendo-recorder.js; do
  [ "$f.gz" -nt "$f" ] || gzip -9 -n -k -f "$f"
  [ "$f.br" -nt "$f" ] || {
    echo "compressing $f for the page with brotli's best"
    brotli -q 11 -k -f "$f"
  }
done
