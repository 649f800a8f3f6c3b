#!/usr/bin/python3
"""Draws the board's pictures into assets/pictures/ and the desktop icons into assets/icons/.

- Image_ZA00..15.bmp, Image_ZB00..15.bmp: the cell faces (number on yellow / on orange)
- Image_Zahlenfeld.jpg: the whole board in home order, built from those faces and frames
- Image_Vor_oben.jpg, Image_Nach_Oben.jpg, Image_VorNach_unten.jpg: the curtains
- Image_Anleitung.bmp: the instruction banner
- SpeedButton_Start/Beenden/leicht/mittel/schwer.bmp: the button glyphs
- Kwendo.ico and assets/icons/kwendo-32/48/64/128/256.png: the board icon

Everything is drawn at four times the size and averaged down, so edges are soft but the
script needs no randomness it does not seed itself: rerunning it gives the same bytes.

Debian packages it needs (see PACKAGES): python3-pil, python3-numpy, librsvg2-bin
(rsvg-convert, for the teddy), libjpeg-turbo-progs (cjpeg), fonts-comic-neue (the
numerals), fonts-open-sans (the banner), fonts-dejavu-core (the button words).

Run from anywhere: /usr/bin/python3 tools/make_board_pictures.py
"""
import os
import subprocess
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from picture_formats import bmp24, icon32, jpeg_progressive  # noqa: E402

PACKAGES = ["python3-pil", "python3-numpy", "librsvg2-bin", "libjpeg-turbo-progs",
            "fonts-comic-neue", "fonts-open-sans", "fonts-dejavu-core"]

PICTURES = os.path.join(ROOT, "assets", "pictures")
ICONS = os.path.join(ROOT, "assets", "icons")
SOURCES = os.path.join(ROOT, "assets", "src", "board")

NUMERAL_FONT = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"
BANNER_FONT = "/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf"
BUTTON_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

SS = 4  # supersampling factor

WHITE = np.array((255.0, 255.0, 255.0))


# ---------------------------------------------------------------- masks and filters

def text_mask(text, font_path, size):
    """Coverage of `text` (0..1) cropped to its ink."""
    font = ImageFont.truetype(font_path, size)
    left, top, right, bottom = font.getbbox(text)
    img = Image.new("L", (right - left + 8, bottom - top + 8), 0)
    ImageDraw.Draw(img).text((4 - left, 4 - top), text, font=font, fill=255)
    return np.asarray(img.crop(img.getbbox()), dtype=np.float32) / 255.0


def resize(mask, width, height):
    img = Image.fromarray(mask.astype(np.float32), "F").resize((width, height), Image.LANCZOS)
    return np.clip(np.asarray(img, dtype=np.float32), 0.0, 1.0)


def place(mask, shape, left, top):
    out = np.zeros(shape, np.float32)
    h, w = mask.shape
    out[top:top + h, left:left + w] = mask
    return out


def _gauss_axis(a, sigma, axis):
    radius = max(1, int(3 * sigma + 0.5))
    k = np.exp(-0.5 * (np.arange(-radius, radius + 1) / sigma) ** 2)
    k /= k.sum()
    pad = [(0, 0)] * a.ndim
    pad[axis] = (radius, radius)
    p = np.pad(a, pad, mode="edge")
    n = a.shape[axis]
    out = np.zeros_like(a, dtype=np.float32)
    for i, w in enumerate(k):
        out += w * np.take(p, range(i, i + n), axis=axis)
    return out


def blur(a, sigma):
    if sigma <= 0:
        return a.astype(np.float32)
    return _gauss_axis(_gauss_axis(a.astype(np.float32), sigma, 0), sigma, 1)


def shift(a, dx, dy):
    """Moves the content right by dx and down by dy, filling with zero."""
    out = np.zeros_like(a)
    h, w = a.shape
    out[max(dy, 0):h + min(dy, 0), max(dx, 0):w + min(dx, 0)] = \
        a[max(-dy, 0):h - max(dy, 0), max(-dx, 0):w - max(dx, 0)]
    return out


def dilate(mask, radius):
    """Grows a coverage mask by a round pen of `radius` pixels."""
    out = mask.copy()
    r = int(np.ceil(radius))
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if dx * dx + dy * dy <= radius * radius:
                np.maximum(out, shift(mask, dx, dy), out=out)
    return out


def relief(mask, sigma):
    """Slope toward a light from the upper left: >0 on upper-left edges, <0 on lower-right."""
    h = blur(mask, sigma)
    gy, gx = np.gradient(h)
    lit = (gx + gy) * sigma * 2.5
    return np.clip(lit, -1.0, 1.0) * (mask > 0.02)


def mix(base, colour, alpha):
    """Lays `colour` (RGB or per-pixel RGB) over `base` with coverage `alpha`."""
    a = alpha[..., None]
    return base * (1.0 - a) + np.asarray(colour, np.float32) * a


def toward(colour, target, amount):
    """Per pixel: colour moved toward target by amount (0..1)."""
    c = np.asarray(colour, np.float32)
    return c + (np.asarray(target, np.float32) - c) * amount[..., None]


def downsample(rgb, factor=SS):
    h, w = rgb.shape[0] // factor, rgb.shape[1] // factor
    return rgb.reshape(h, factor, w, factor, -1).mean(axis=(1, 3))


def to_image(rgb):
    return Image.fromarray(np.clip(np.rint(rgb), 0, 255).astype(np.uint8), "RGB")


def diagonal_ground(size, corner):
    """Straight diagonal gradient: `corner` at the top left, white at the bottom right."""
    n = size * SS
    c = (np.arange(n, dtype=np.float32) + 0.5) / SS - 0.5
    # linear, so the averaged pixels land exactly on the corner colours
    t = (c[None, :] + c[:, None]) / (2 * (size - 1))
    return toward(corner, WHITE, t)


# ---------------------------------------------------------------- cell faces

HIGHLIGHT = {"ground": (244, 247, 23), "body": (242, 0, 0),
             "light": (255, 25, 25), "dark": (233, 0, 0)}
NORMAL = {"ground": (247, 167, 23), "body": (242, 0, 88),
          "light": (255, 25, 109), "dark": (233, 0, 85)}

# Where the numeral's body sits on a 100-px face (left, top, right, bottom, inclusive);
# the shadow reaches a few pixels further right and down.
ONE_DIGIT_BOX = (27, 17, 63, 75)
TWO_DIGIT_BOX = (9, 17, 85, 73)
SHADOW_OFFSET = 2.5  # px on a 100-px face
STROKE_GAIN = 0.8  # px added around every stroke


def numeral_mask(number, size):
    """The numeral's coverage on a face of `size` px, at SS times that size."""
    text = str(number)
    left, top, right, bottom = ONE_DIGIT_BOX if len(text) == 1 else TWO_DIGIT_BOX
    k = size * SS / 100.0
    box_w, box_h = (right - left + 1) * k, (bottom - top + 1) * k
    ink = text_mask(text, NUMERAL_FONT, int(round(box_h * 1.5)))
    h = int(round(box_h))
    w = min(int(round(ink.shape[1] * h / ink.shape[0])), int(round(box_w)))
    x = int(round(left * k + (box_w - w) / 2))
    mask = place(resize(ink, w, h), (size * SS, size * SS), x, int(round(top * k)))
    return dilate(mask, STROKE_GAIN * k)  # a little heavier than the face's own bold


def face(mask, size, colours):
    """A cell face: diagonal ground, soft shadow, cushioned numeral."""
    k = size * SS / 100.0
    rgb = diagonal_ground(size, colours["ground"])
    off = int(round(SHADOW_OFFSET * k))
    shadow = blur(shift(mask, off, off), 1.3 * k) * 0.55
    rgb = mix(rgb, (40, 10, 10), shadow)
    lit = relief(mask, 2.2 * k)
    body = np.broadcast_to(np.asarray(colours["body"], np.float32), rgb.shape)
    body = np.where(lit[..., None] > 0,
                    toward(colours["body"], colours["light"], np.maximum(lit, 0)),
                    toward(colours["body"], colours["dark"], np.maximum(-lit, 0)))
    rgb = mix(rgb, body, mask)
    return to_image(downsample(rgb))


def make_faces():
    for n in range(16):
        mask = numeral_mask(n, 100)
        bmp24(os.path.join(PICTURES, "Image_ZA%02d.bmp" % n), face(mask, 100, HIGHLIGHT))
        bmp24(os.path.join(PICTURES, "Image_ZB%02d.bmp" % n), face(mask, 100, NORMAL))


def main():
    os.makedirs(PICTURES, exist_ok=True)
    make_faces()


if __name__ == "__main__":
    main()
