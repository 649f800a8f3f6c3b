#!/usr/bin/python3
"""Writes a picture or sound as the page carries it (its layout in media/compressed.h): brotli
over the file with each pixel or sample told as the difference from its neighbours, whichever
of the ways is smallest for that file. The program gets the very same bytes back. Used by
web/make_pack.py for the page's packs."""
import struct

import zlib

import brotli
import numpy

MAGIC = b'KWZ1'
HEADER = 24
# The first bytes of every picture and sound tell what it is (a WAVE file's take twelve).
OPENING = 12
NONE, LEFT, UP, PAETH = range(4)


def layout(data):
    """(keep, row, step, filters): the header kept as it is, the bytes of a row (0: one long row),
    of a pixel or sample, and the ways worth trying."""
    if data[:2] == b'BM' and len(data) >= 54:
        offset, = struct.unpack_from('<I', data, 10)
        width, height = struct.unpack_from('<ii', data, 18)
        bits, = struct.unpack_from('<H', data, 28)
        if bits >= 16 and 0 < offset <= len(data):
            return offset, (width * bits // 8 + 3) & ~3, bits // 8, (NONE, LEFT, UP, PAETH)
    if data[:4] == b'RIFF' and data[8:12] == b'WAVE':
        at = 12
        align = 1
        while at + 8 <= len(data):
            chunk, size = data[at:at + 4], struct.unpack_from('<I', data, at + 4)[0]
            if chunk == b'fmt ':
                align = struct.unpack_from('<H', data, at + 20)[0]
            if chunk == b'data':
                return at + 8, 0, max(align, 1), (NONE, LEFT)
            at += 8 + size + (size & 1)
    return len(data), 0, 1, (NONE,)


def differences(data, keep, row, step, way):
    """The bytes after `keep`, each less its prediction from those before it (mod 256)."""
    body = numpy.frombuffer(data, numpy.uint8, offset=keep).astype(numpy.int16)
    if way == NONE or body.size == 0:
        return data
    width = row or body.size
    rows = -(-body.size // width)
    grid = numpy.zeros(rows * width, numpy.int16)
    grid[:body.size] = body
    grid = grid.reshape(rows, width)
    left = numpy.zeros_like(grid)
    left[:, step:] = grid[:, :-step]
    up = numpy.zeros_like(grid)
    up[1:] = grid[:-1]
    if way == LEFT:
        guess = left
    elif way == UP:
        guess = up
    else:
        upper_left = numpy.zeros_like(grid)
        upper_left[1:, step:] = grid[:-1, :-step]
        p = left + up - upper_left
        pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
        guess = numpy.where((pa <= pb) & (pa <= pc), left, numpy.where(pb <= pc, up, upper_left))
    told = ((grid - guess) % 256).astype(numpy.uint8).reshape(-1)[:body.size]
    return data[:keep] + told.tobytes()


def brotli_stream(data):
    """Brotli over the bytes, the opening ones in a block of their own: the program tells what the
    file is from them without making the rest whole."""
    made = brotli.Compressor(quality=11, lgwin=24)
    return made.process(data[:OPENING]) + made.flush() + made.process(data[OPENING:]) + made.finish()


def compress(data):
    keep, row, step, ways = layout(data)
    stream, way = min(((brotli_stream(differences(data, keep, row, step, way)), way)
                       for way in ways), key=lambda made: len(made[0]))
    header = MAGIC + struct.pack('<IIIBBH', len(data), keep, row, step, way, 0)
    return header + struct.pack('<I', zlib.crc32(header + stream)) + stream


def whole(stored):
    """The file itself again (as the program makes it, media/compressed.cpp)."""
    size, keep, row, step, way, _, _ = struct.unpack_from('<IIIBBHI', stored, 4)
    file = bytearray(brotli.decompress(stored[HEADER:]))
    width = row or (size - keep)
    for at in range(size - keep):
        has_left, has_up = at % width >= step, at >= width
        left = file[keep + at - step] if has_left else 0
        up = file[keep + at - width] if has_up else 0
        upper_left = file[keep + at - width - step] if has_left and has_up else 0
        guess = (0, left, up, paeth(left, up, upper_left))[way]
        file[keep + at] = (file[keep + at] + guess) % 256
    return bytes(file)


def paeth(left, up, upper_left):
    p = left + up - upper_left
    pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
    return left if pa <= pb and pa <= pc else (up if pb <= pc else upper_left)

