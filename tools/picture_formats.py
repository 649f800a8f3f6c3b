#!/usr/bin/python3
"""Writers for the storage formats of the game's pictures (used by the picture scripts).

bmp24: 24-bit BMP, 40-byte info header, rows bottom-up padded to 4 bytes.
bmp555: 16-bit BMP, BI_BITFIELDS with masks 0x7C00/0x03E0/0x001F after the info header.
jpeg_progressive: progressive 8-bit JPEG, three components, no chroma subsampling.
icon32: a .ico with one 32 x 32 image of 32 bits per pixel, every pixel opaque.
"""
import io
import struct
import subprocess

from PIL import Image


def _rgb(img):
    return img.convert("RGB") if img.mode != "RGB" else img


def _bmp(path, img, bits, extra_header, row_bytes_of):
    img = _rgb(img)
    w, h = img.size
    stride = (row_bytes_of(w) + 3) & ~3
    offset = 14 + 40 + len(extra_header)
    size = offset + stride * h
    compression = 3 if extra_header else 0
    out = bytearray()
    out += struct.pack("<2sIHHI", b"BM", size, 0, 0, offset)
    out += struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, compression, stride * h, 3780, 3780, 0, 0)
    out += extra_header
    px = img.load()
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for x in range(w):
            r, g, b = px[x, y]
            if bits == 24:
                row += bytes((b, g, r))
            else:
                row += struct.pack("<H", (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3))
        row += b"\0" * (stride - len(row))
        out += row
    with open(path, "wb") as f:
        f.write(out)


def bmp24(path, img):
    _bmp(path, img, 24, b"", lambda w: 3 * w)


def bmp555(path, img):
    """Exact white stays exact white (31,31,31 reads back as 255,255,255)."""
    _bmp(path, img, 16, struct.pack("<III", 0x7C00, 0x03E0, 0x001F), lambda w: 2 * w)


def jpeg_progressive(path, img, quality=90):
    ppm = io.BytesIO()
    _rgb(img).save(ppm, format="PPM")
    data = subprocess.run(
        ["cjpeg", "-progressive", "-sample", "1x1", "-quality", str(quality), "-optimize"],
        input=ppm.getvalue(), stdout=subprocess.PIPE, check=True).stdout
    with open(path, "wb") as f:
        f.write(data)


def icon32(path, img):
    img = _rgb(img).resize((32, 32), Image.LANCZOS)
    px = img.load()
    xor = bytearray()
    for y in range(31, -1, -1):
        for x in range(32):
            r, g, b = px[x, y]
            xor += bytes((b, g, r, 255))
    and_mask = b"\0" * (4 * 32)  # 32 rows of 32 bits, padded to 4 bytes: all opaque
    dib = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 32, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    image = dib + xor + and_mask
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", 32, 32, 0, 0, 1, 32, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(header + entry + image)
