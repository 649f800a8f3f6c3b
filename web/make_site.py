#!/usr/bin/python3
"""Writes the page's folder as a server sends it, from the files the build made:
  web/make_site.py MADE OUT KEPT
Every file but the page itself (index.html), its service worker (sw.js) and its manifest is named
by its contents (curtains-de.0123456789ab.webp), so that a server may let browsers keep it for a
year: a new build names what changed anew, and a visit never mixes old files with new. The page,
the manifest and the first script name them (before-paint.js carries the table the page's script
asks); the service worker lists them under a cache named by all of them, but for the recorder's
files (?record), fetched by the adult who records, never for the game. The programs (the game's
and the recorder's) are kept compressed beside themselves for servers that send precompressed
files (gzip, and brotli for the browsers that take it), made once for each new program in KEPT:
brotli's best takes half a minute. The packs' files are compressed already (web/compress.py): the packs go as they are."""
import gzip
import hashlib
import json
import os
import pathlib
import re
import shutil
import sys

import brotli

# The names a visitor's browser asks for before it knows any other.
FIXED = ('index.html', 'sw.js', 'manifest.webmanifest')
# The script that carries the table of names, itself named after it is filled.
TABLE_CARRIER = 'before-paint.js'
PRECOMPRESSED = ('kwendo.wasm', 'kwendo.js', 'kwendo-recorder.wasm', 'kwendo-recorder.js')
# The recorder's page and program (?record): the service worker keeps them for no visit.
RECORDER_FILE = re.compile(r'^(?:recorder\.js|kwendo-recorder\.(?:js|wasm))$')
# A name made by its contents: twelve hexadecimal digits before the ending.
CONTENT_NAME = re.compile(r'^(.+)\.([0-9a-f]{12})(\.[a-z0-9]+)$')
# Kept by language, and only the one the page is played in.
LANGUAGE_FILE = re.compile(r'^(?:curtains|kwendo)-([a-z]{2})\.(?:webp|pack)$')


def content_name(name, data):
    stem, ending = os.path.splitext(name)
    return f'{stem}.{hashlib.sha256(data).hexdigest()[:12]}{ending}'


def plain_name(name):
    """The name a file had before it was named by its contents."""
    made = CONTENT_NAME.match(name)
    return made.group(1) + made.group(3) if made else name


def name_in(text, names):
    """The text with every file it names by its plain name named by its contents."""
    for plain, named in names.items():
        text = re.sub(r'(?<![\w.-])' + re.escape(plain) + r'(?![\w.-])', named, text)
    return text


def service_worker(template, names, files):
    """The service worker's lists: what every visit keeps, and by language what is kept only in
    the language the page is played in."""
    everyone = sorted(names[f] for f in files if not LANGUAGE_FILE.match(f) and not RECORDER_FILE.match(f))
    own = {}
    for plain in sorted(files):
        language = LANGUAGE_FILE.match(plain)
        if language:
            own.setdefault(language.group(1), []).append(names[plain])
    stamp = hashlib.sha256(''.join(sorted(names.values())).encode()).hexdigest()[:16]
    return (template.replace('@STAMP@', stamp).replace('@FILES@', json.dumps(everyone)[1:-1])
            .replace('@LANGUAGE_FILES@', json.dumps(own)))


def compressed(data, named, kept):
    """A program's gzip and brotli forms, made once for its contents."""
    forms = {}
    for ending, make in (('.gz', lambda d: gzip.compress(d, 9, mtime=0)), ('.br', lambda d: brotli.compress(d, quality=11))):
        path = os.path.join(kept, named + ending)
        if not os.path.isfile(path):
            if ending == '.br':
                print(f'compressing {named} for the page with brotli\'s best', flush=True)
            with open(path + '.new', 'wb') as f:
                f.write(make(data))
            os.replace(path + '.new', path)
        forms[named + ending] = path
    return forms


def main():
    made, out, kept = sys.argv[1:4]
    os.makedirs(kept, exist_ok=True)
    read = lambda name: pathlib.Path(made, name).read_bytes()
    files = sorted(f for f in os.listdir(made) if f not in FIXED and f != TABLE_CARRIER)
    contents = {f: read(f) for f in files}
    names = {f: content_name(f, contents[f]) for f in files}
    table = read(TABLE_CARRIER).decode().replace('%FILES%', json.dumps(names, sort_keys=True))
    contents[TABLE_CARRIER] = table.encode()
    names[TABLE_CARRIER] = content_name(TABLE_CARRIER, contents[TABLE_CARRIER])
    site = {names[f]: data for f, data in contents.items()}
    for fixed in ('index.html', 'manifest.webmanifest'):
        site[fixed] = name_in(read(fixed).decode(), names).encode()
    site['sw.js'] = service_worker(read('sw.js').decode(), names, list(names)).encode()
    copies = {}
    for plain in PRECOMPRESSED:
        copies.update(compressed(contents[plain], names[plain], kept))

    # What an earlier build left goes: its files would be kept and served beside the new ones.
    os.makedirs(out, exist_ok=True)
    ours = set(names) | set(FIXED)
    for name in os.listdir(out):
        if plain_name(re.sub(r'\.(br|gz)$', '', name)) in ours:
            os.remove(os.path.join(out, name))
    for name, data in site.items():
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)
    for name, path in copies.items():
        shutil.copyfile(path, os.path.join(out, name))


if __name__ == '__main__':
    main()
