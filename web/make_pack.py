#!/usr/bin/python3
"""Writes one language's pack for the page (its layout in media/resource_pack.h), each file
compressed (web/compress.py), a JPEG first made sequential:
  web/make_pack.py OUT TYPE NAME FILE [TYPE NAME FILE ...]"""
import os
import struct
import subprocess
import sys

from compress import compress


def pack(entries):
    index_size = 8 + sum(8 + len(t) + 1 + len(n) + 1 for t, n, _ in entries)
    index, data = [b'KWPK', struct.pack('<I', len(entries))], []
    offset = index_size
    for type_, name, body in entries:
        index.append(struct.pack('<II', offset, len(body)) + type_.encode() + b'\0' + name.encode() + b'\0')
        data.append(body)
        offset += len(body)
    return b''.join(index + data)


def read(path):
    with open(path, 'rb') as f:
        return f.read()


def as_carried(data):
    """A JPEG with the very same coefficients in one sequential scan (jpegtran, lossless): the
    same pixels, a few bytes more, and libjpeg decodes it several times quicker than the
    progressive picture, on the page's thread before the child can play."""
    if data[:2] != b'\xff\xd8':
        return data
    return subprocess.run(['jpegtran', '-copy', 'none', '-optimize'], input=data, stdout=subprocess.PIPE,
                          check=True).stdout


def main():
    out, args = sys.argv[1], sys.argv[2:]
    entries = [(args[i], args[i + 1], compress(as_carried(read(args[i + 2])))) for i in range(0, len(args), 3)]
    # Only some build tools make an output's folder before its command runs.
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, 'wb') as f:
        f.write(pack(entries))


if __name__ == '__main__':
    main()
