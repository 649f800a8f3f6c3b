#!/usr/bin/python3
"""Every function the libraries define, their inner ones too, as the JSON list that Asyncify
leaves out: only the game's own code waits for the browser; the libraries under it (fonts,
JPEG, SDL's drawing and events, resampling, brotli) never do, and their inner functions, which
their method tables call through pointers, would otherwise all be made ready to wait, slower
and larger. Each name goes as a pattern (name*): Asyncify warns of every plain name the program
does not link, and the game's own functions, C++ names all, never begin with a library's.
  web/library_functions.py OUT LIBRARY.a [LIBRARY.a ...]"""
import json
import subprocess
import sys


def main():
    out, libraries = sys.argv[1], sys.argv[2:]
    listing = subprocess.run(['emnm', *libraries], capture_output=True, text=True, check=True).stdout
    names = sorted({fields[2] for fields in (line.split() for line in listing.splitlines())
                    if len(fields) == 3 and fields[1] in ('T', 't')})
    with open(out, 'w') as f:
        json.dump([name + '*' for name in names], f)


if __name__ == '__main__':
    main()
