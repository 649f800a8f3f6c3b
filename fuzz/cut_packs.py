#!/usr/bin/python3
"""The pack fuzzer's first inputs, from the built packs: each of their files in a pack of its own,
compressed as built, and each pack with every file made whole and cut to its first bytes (a pack
may hold files as they are). Whole packs would only slow every run down.
  fuzz/cut_packs.py LENGTH OUT-FOLDER PACK [PACK ...]"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web'))
from compress import whole  # noqa: E402
from make_pack import pack  # noqa: E402


def entries(data):
    count, at = struct.unpack_from('<I', data, 4)[0], 8
    for _ in range(count):
        offset, length = struct.unpack_from('<II', data, at)
        type_, name = data[at + 8:].split(b'\0')[:2]
        at += 8 + len(type_) + 1 + len(name) + 1
        yield type_.decode(), name.decode(), data[offset:offset + length]


def main():
    length, out = int(sys.argv[1]), sys.argv[2]
    for path in sys.argv[3:]:
        with open(path, 'rb') as f:
            files = list(entries(f.read()))
        stem = os.path.splitext(os.path.basename(path))[0]
        small = {f'{stem}-{n}': [(t, n, body)] for t, n, body in files}
        small[f'{stem}-cut'] = [(t, n, whole(body)[:length // 16]) for t, n, body in files]
        for name, chosen in small.items():
            with open(os.path.join(out, name + '.pack'), 'wb') as f:
                f.write(pack(chosen))


if __name__ == '__main__':
    main()
