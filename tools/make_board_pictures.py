#!/usr/bin/python3
"""Draws the board's pictures into assets/pictures/ and the desktop icons into assets/icons/.

- Image_ZA00..15.bmp, Image_ZB00..15.bmp: the cell faces (number on yellow / on orange)
- Image_Zahlenfeld.jpg: the whole board in home order, built from those faces and frames
- Image_Vor_oben.jpg, Image_Nach_Oben.jpg, Image_VorNach_unten.jpg: the curtains
- Image_Anleitung.bmp: the instruction banner
- SpeedButton_Start/Beenden/leicht/mittel/schwer.bmp: the button glyphs
- <language>/: the pictures with words ("Hallo", "bis bald", the banner, "Start",
  "Fertig") once more for each other language, under the same names (see WORDS)
- Kwendo.ico and assets/icons/kwendo-32/48/64/128/256.png: the board icon

Everything is drawn at four times the size and averaged down, so edges are soft. Nothing
is random (the teddy's fur noise has a fixed seed): rerunning the script gives the same bytes.

Debian packages it needs (see PACKAGES): python3-pil, python3-numpy, librsvg2-bin
(rsvg-convert, for the teddy), libjpeg-turbo-progs (cjpeg), fonts-comic-neue (the
numerals), fonts-open-sans (the banner and the button words).

Run from anywhere: /usr/bin/python3 tools/make_board_pictures.py
"""
import io
import os
import subprocess
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from picture_formats import bmp24, icon32, jpeg_progressive  # noqa: E402

PACKAGES = ["python3-pil", "python3-numpy", "librsvg2-bin", "libjpeg-turbo-progs",
            "fonts-comic-neue", "fonts-open-sans"]

PICTURES = os.path.join(ROOT, "assets", "pictures")
ICONS = os.path.join(ROOT, "assets", "icons")
SOURCES = os.path.join(ROOT, "assets", "src", "board")

NUMERAL_FONT = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"
BANNER_FONT = "/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf"
BUTTON_FONT = "/usr/share/fonts/truetype/open-sans/OpenSans-ExtraBold.ttf"

SS = 4  # supersampling factor

# The words on the pictures, by language; German's go straight into assets/pictures/,
# every other language's into assets/pictures/<language>/.
WORDS = {
    "de": {"hello": "Hallo", "bye": "bis bald", "start": "Start", "quit": "Fertig",
           "banner": ("Finde die gesprochene Zahl", "und klicke sie mit der Maus an")},
    "en": {"hello": "Hello", "bye": "Goodbye", "start": "Start", "quit": "Done",
           "banner": ("Find the number you hear", "and click on it with the mouse")},
    "fr": {"hello": "Bonjour", "bye": "À bientôt", "start": "Jouer", "quit": "Fini",
           "banner": ("Trouve le nombre que tu entends", "et clique dessus avec la souris")},
    "es": {"hello": "Hola", "bye": "Hasta pronto", "start": "Jugar", "quit": "Listo",
           "banner": ("Busca el número que oyes", "y haz clic en él con el ratón")},
    "it": {"hello": "Ciao", "bye": "A presto", "start": "Gioca", "quit": "Finito",
           "banner": ("Trova il numero che senti", "e cliccalo con il mouse")},
}
GERMAN = WORDS["de"]


def pictures_of(language):
    folder = PICTURES if language == "de" else os.path.join(PICTURES, language)
    os.makedirs(folder, exist_ok=True)
    return folder


def worded(write, language, words, key, name, picture_of):
    """Writes a picture with words in one language; where its word is the German one, the
    German picture serves and the language has none of its own."""
    path = os.path.join(pictures_of(language), name)
    if language != "de" and words[key] == GERMAN[key]:
        if os.path.exists(path):
            os.remove(path)
        return
    write(path, picture_of(words[key]))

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
    """Grows a coverage mask by a round pen of `radius` pixels: a widening run along each
    row, then the disk's rows stacked up and down."""
    r = int(np.floor(radius))
    rows = [mask]
    for w in range(1, r + 1):
        rows.append(np.maximum(rows[-1], np.maximum(shift(mask, w, 0), shift(mask, -w, 0))))
    out = rows[r].copy()
    for dy in range(1, r + 1):
        half = rows[int(np.floor(np.sqrt(radius * radius - dy * dy)))]
        np.maximum(out, np.maximum(shift(half, 0, dy), shift(half, 0, -dy)), out=out)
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
    body = np.where(lit[..., None] > 0,
                    toward(colours["body"], colours["light"], np.maximum(lit, 0)),
                    toward(colours["body"], colours["dark"], np.maximum(-lit, 0)))
    rgb = mix(rgb, body, mask)
    return to_image(downsample(rgb))


def make_faces():
    """Writes the 32 faces and the board picture built from them."""
    za, zb = [], []
    for n in range(16):
        mask = numeral_mask(n, 100)
        za.append(face(mask, 100, HIGHLIGHT))
        zb.append(face(mask, 100, NORMAL))
        bmp24(os.path.join(PICTURES, "Image_ZA%02d.bmp" % n), za[-1])
        bmp24(os.path.join(PICTURES, "Image_ZB%02d.bmp" % n), zb[-1])
    jpeg_progressive(os.path.join(PICTURES, "Image_Zahlenfeld.jpg"), board_picture(za, zb))


# ---------------------------------------------------------------- the board in home order

BUTTON_FACE = (212, 208, 200)
BUTTON_LIGHT = (255, 255, 255)
BUTTON_SHADOW = (128, 128, 128)
BOARD_SIZE = 438  # Panel1, with its 4-px sunken frame
CELL_SIZE, CELL_PITCH, CELL_ORIGIN = 106, 108, 4
PICTURE_AREA = (15, 15, 410, 410)  # where the hidden pictures lie under the cells
SEEN_FROM = (2, 2)  # the board picture's top-left pixel on Panel1
BOARD_PICTURE_SIZE = (436, 433)


def bevel(px, left, top, width, height, thickness, top_left, bottom_right):
    """Ring by ring from the outside in; the light edge takes the top-right and bottom-left corners."""
    for k in range(thickness):
        x0, y0, x1, y1 = left + k, top + k, left + width - 1 - k, top + height - 1 - k
        px[y0, x0:x1 + 1] = top_left
        px[y0 + 1:y1 + 1, x0] = top_left
        px[y1, x0 + 1:x1 + 1] = bottom_right
        px[y0 + 1:y1, x1] = bottom_right


def raised(px, left, top, size, thickness):
    bevel(px, left, top, size, size, thickness, BUTTON_LIGHT, BUTTON_SHADOW)


def lowered(px, left, top, size, thickness):
    bevel(px, left, top, size, size, thickness, BUTTON_SHADOW, BUTTON_LIGHT)


def hidden_layer():
    """What peeks through the gaps: streaks of red and of dark paint, else the board's face
    (a hidden picture's white ground is left out)."""
    left, top, w, h = PICTURE_AREA
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    wave = np.sin(x / 37.0 + 0.8) * np.cos(y / 29.0) + 0.6 * np.sin((x + 2 * y) / 53.0)
    layer = np.empty((h, w, 3), np.float32)
    layer[:] = BUTTON_FACE
    layer[wave > 0.55] = (196, 28, 36)
    layer[wave < -0.75] = (58, 48, 60)
    return layer


def board_picture(faces_za, faces_zb):
    px = np.empty((BOARD_SIZE, BOARD_SIZE, 3), np.float32)
    px[:] = BUTTON_FACE
    lowered(px, 0, 0, BOARD_SIZE, 2)
    lowered(px, 2, 2, BOARD_SIZE - 4, 2)
    left, top, w, h = PICTURE_AREA
    px[top:top + h, left:left + w] = hidden_layer()
    for n in range(16):
        x = CELL_ORIGIN + CELL_PITCH * (n % 4)
        y = CELL_ORIGIN + CELL_PITCH * (n // 4)
        cell = px[y:y + CELL_SIZE, x:x + CELL_SIZE]
        cell[:] = BUTTON_FACE
        raised(cell, 0, 0, CELL_SIZE, 1)
        raised(cell, 1, 1, CELL_SIZE - 2, 1)
        cell[3:103, 3:103] = np.asarray(faces_za[n])
        zb = np.asarray(faces_zb[n])[:, :97 if n == 0 else 100]  # ZB00 is drawn 97 px wide
        cell[4:104, 4:4 + zb.shape[1]] = zb
    sx, sy = SEEN_FROM
    w, h = BOARD_PICTURE_SIZE
    return to_image(px[sy:sy + h, sx:sx + w])


# ---------------------------------------------------------------- curtains

CURTAIN_W, CURTAIN_H = 430, 215
CURTAINS_H = 2 * CURTAIN_H - 1  # closed, the two curtains overlap in one row
# colour across the bands, from the lower-left corner (0) to the upper-right corner (1)
BAND_COLOURS = [(0.0, (250, 226, 70)), (0.3, (150, 70, 160)), (0.55, (240, 140, 50)),
                (0.78, (120, 60, 110)), (1.0, (16, 22, 70))]
BANDS = 7
BUBBLE_GROW = 2.5  # px added around the letters' strokes
BUBBLE_PALE, BUBBLE_DEEP, BUBBLE_RIM = (175, 218, 252), (30, 70, 170), (25, 45, 120)
TEDDY = os.path.join(SOURCES, "teddy.svg")


def smoothstep(x):
    x = np.clip(x, 0.0, 1.0)
    return x * x * (3.0 - 2.0 * x)


def colour_ramp(t, stops):
    out = np.zeros(t.shape + (3,), np.float32)
    for (a, ca), (b, cb) in zip(stops, stops[1:]):
        inside = (t >= a) & (t <= b)
        out[inside] = toward(ca, cb, (t[inside] - a) / (b - a))
    return out


def curtain_background():
    """Both curtains' ground at once, so the bands run on over the whole closed board."""
    y, x = np.mgrid[0:CURTAINS_H * SS, 0:CURTAIN_W * SS].astype(np.float32)
    x, y = (x + 0.5) / SS - 0.5, (y + 0.5) / SS - 0.5
    across = (x / (CURTAIN_W - 1) + 1.0 - y / (CURTAINS_H - 1)) / 2.0
    band = np.floor(across * BANDS)
    within = smoothstep(across * BANDS - band)
    stepped = 0.5 * across + 0.5 * (band + 0.15 + 0.7 * within) / BANDS  # soft steps
    rgb = colour_ramp(np.clip(stepped, 0.0, 1.0), BAND_COLOURS)
    sheen = np.sin(np.pi * within) ** 2
    return rgb * (0.92 + 0.12 * sheen[..., None])


def bubble_letters(rgb, text, box, scale=1.0):
    """Glossy pale-blue bubble type filling `box` (left, top, right, bottom, inclusive).
    Type drawn smaller than the German word (scale below 1) has its rim, dome and gloss
    made as much finer, so that the holes of its letters stay open."""
    left, top, right, bottom = box
    grow = int(BUBBLE_GROW * scale * SS)
    ink = text_mask(text, NUMERAL_FONT, 200)
    w, h = (right - left + 1) * SS - 2 * grow, (bottom - top + 1) * SS - 2 * grow
    m = place(resize(ink, w, h), rgb.shape[:2], left * SS + grow, top * SS + grow)
    shape = dilate(m, grow)  # round and thick
    dome = blur(shape, 4 * scale * SS)
    lit = relief(shape, 4 * scale * SS)
    colour = toward(BUBBLE_DEEP, BUBBLE_PALE, np.clip(dome * 1.6 - 0.3, 0.0, 1.0))
    colour = np.where(lit[..., None] > 0,
                      toward(colour, (235, 248, 255), np.maximum(lit, 0) * 0.6),
                      toward(colour, np.asarray(BUBBLE_DEEP) * 0.7, np.maximum(-lit, 0) * 0.7))
    core = smoothstep((blur(shape, 2 * scale * SS) - 0.85) / 0.1 + 0.5)
    glint = blur(np.clip(core - shift(core, int(2.5 * scale * SS), int(3 * scale * SS)), 0.0, 1.0),
                 0.6 * scale * SS)
    colour = mix(colour, (255, 255, 255), glint * 0.95)
    rgb = mix(rgb, (20, 10, 40), blur(shift(shape, 2 * SS, 3 * SS), 2 * SS) * 0.55)
    rgb = mix(rgb, BUBBLE_RIM, smoothstep(blur(shape, 0.8 * scale * SS) / 0.15))
    return mix(rgb, colour, shape)


def teddy(rgb, box):
    """The teddy fitted into `box` (inclusive), standing on its bottom edge, centred across."""
    left, top, right, bottom = box
    h = (bottom - top + 1) * SS
    png = subprocess.run(["rsvg-convert", "-a", "-h", str(h), TEDDY],
                         stdout=subprocess.PIPE, check=True).stdout
    img = Image.open(io.BytesIO(png)).convert("RGBA")
    art = np.asarray(img, np.float32)
    x = left * SS + ((right - left + 1) * SS - art.shape[1]) // 2
    alpha = place(art[..., 3] / 255.0, rgb.shape[:2], x, top * SS)
    colour = np.zeros_like(rgb)
    colour[top * SS:top * SS + art.shape[0], x:x + art.shape[1]] = art[..., :3]
    rgb = mix(rgb, (20, 10, 40), blur(shift(alpha, 2 * SS, 3 * SS), 2 * SS) * 0.45)
    return rgb * (1.0 - alpha[..., None]) + colour * alpha[..., None]


HELLO_BOX, HELLO_ROOM = (81, 45, 275, 111), (12, 300)  # the word's box; how far it may reach across
BYE_BOX, BYE_ROOM = (124, 70, 375, 129), (130, 420)


def ink_top(text, font_path, size):
    """How far below the font's top line the ink of `text` begins."""
    return ImageFont.truetype(font_path, size).getbbox(text)[1]


def word_box(text, german, box, room):
    """Where another language's word goes, and its size against the German word: drawn as
    the German word is, letters as high and as wide and on the same baseline, centred where
    the German one stands; smaller only where it would not fit between `room`'s edges."""
    if text == german:
        return box, 1.0
    left, top, right, bottom = box
    size = 200
    own, theirs = text_mask(text, NUMERAL_FONT, size), text_mask(german, NUMERAL_FONT, size)
    across = (right - left + 1) / theirs.shape[1]
    down = (bottom - top + 1) / theirs.shape[0]
    width, height = own.shape[1] * across, own.shape[0] * down
    y = top + (ink_top(text, NUMERAL_FONT, size) - ink_top(german, NUMERAL_FONT, size)) * down
    fit = min(1.0, (room[1] - room[0]) / width)
    middle_y = (top + bottom + 1) / 2
    y, width, height = middle_y + (y - middle_y) * fit, width * fit, height * fit
    x = min(max((left + right + 1) / 2 - width / 2, room[0]), room[1] - width)
    return (int(round(x)), int(round(y)), int(round(x + width)) - 1, int(round(y + height)) - 1), fit


def make_curtains():
    ground = curtain_background()
    upper, lower = ground[:CURTAIN_H * SS], ground[(CURTAIN_H - 1) * SS:]
    with_teddy = teddy(upper, (25, 52, 126, 180))

    def hello(word):
        box, scale = word_box(word, GERMAN["hello"], HELLO_BOX, HELLO_ROOM)
        picture = downsample(teddy(bubble_letters(upper, word, box, scale), (305, 58, 405, 199)))
        picture[-1] = WHITE  # lies under the lower curtain's first row
        return to_image(picture)

    def bye(word):
        box, scale = word_box(word, GERMAN["bye"], BYE_BOX, BYE_ROOM)
        return to_image(downsample(bubble_letters(with_teddy, word, box, scale)))

    for language, words in WORDS.items():
        worded(jpeg_progressive, language, words, "hello", "Image_Vor_oben.jpg", hello)
        worded(jpeg_progressive, language, words, "bye", "Image_Nach_Oben.jpg", bye)
    jpeg_progressive(os.path.join(PICTURES, "Image_VorNach_unten.jpg"), to_image(downsample(lower)))


# ---------------------------------------------------------------- instruction banner

BANNER_SIZE = (290, 50)
BANNER_TOPS = (2, 26)  # where each line's tallest letters begin
BANNER_FONT_PX = 19  # smaller only for lines that would not fit
BANNER_SHADOW_ROOM = 3  # px kept free at the right for the last letter's shadow
BANNER_LEFT = 2
# wine red, lighter at the top of the letters and darker at their foot
BANNER_TOP, BANNER_FOOT = (160, 44, 58), (96, 12, 24)
BANNER_SHADOW = (180, 180, 180)


def enclosed(mask):
    """The insides of closed letters: ground that cannot be reached from the picture's edge."""
    solid = Image.fromarray(np.where(mask > 0.5, 255, 0).astype(np.uint8), "L")
    padded = Image.new("L", (solid.width + 2, solid.height + 2), 0)
    padded.paste(solid, (1, 1))
    ImageDraw.floodfill(padded, (0, 0), 128)
    return (np.asarray(padded)[1:-1, 1:-1] == 0).astype(np.float32)


def keyed_white(rgb, coverage):
    """Pure white where nothing is drawn; drawn pixels kept off pure white, as the program
    leaves out exactly that colour."""
    out = np.clip(np.rint(rgb), 0, 255)
    drawn = coverage * 255.0 >= 0.5
    out[drawn] = np.minimum(out[drawn], 254)
    out[~drawn] = 255
    return Image.fromarray(out.astype(np.uint8), "RGB")


def banner_font(lines):
    """The banner's type, as large as it is in German where the lines fit."""
    w = BANNER_SIZE[0]
    for px in range(BANNER_FONT_PX * SS, 0, -1):
        font = ImageFont.truetype(BANNER_FONT, px)
        if all(font.getbbox(t)[2] <= (w - BANNER_LEFT - BANNER_SHADOW_ROOM) * SS for t in lines):
            return font
    raise SystemExit("banner lines too long: %s" % (lines,))


def banner(lines):
    w, h = BANNER_SIZE
    letters = np.zeros((h * SS, w * SS), np.float32)
    colour = np.zeros((h * SS, w * SS, 3), np.float32)
    font = banner_font(lines)
    ascent_top = font.getbbox("k")[1]  # each line's `top` is where its tallest letters begin
    for text, top in zip(lines, BANNER_TOPS):
        img = Image.new("L", (w * SS, h * SS), 0)
        ImageDraw.Draw(img).text((BANNER_LEFT * SS, top * SS - ascent_top), text, font=font, fill=255)
        line = np.asarray(img, np.float32) / 255.0
        foot = top * SS + font.getbbox("x")[3] - ascent_top  # the baseline: shading ends there
        y = np.arange(h * SS, dtype=np.float32)[:, None]
        t = np.clip((y - top * SS) / (foot - top * SS), 0.0, 1.0)
        shade = toward(BANNER_TOP, BANNER_FOOT, np.broadcast_to(t, line.shape))
        colour = np.where(line[..., None] > 0, shade, colour)
        letters = np.maximum(letters, line)
    shadow = blur(shift(letters, int(1.5 * SS), int(1.5 * SS)), 0.7 * SS) * 0.85
    shadow *= 1.0 - enclosed(letters)
    rgb = mix(np.full((h * SS, w * SS, 3), 255.0, np.float32), BANNER_SHADOW, shadow)
    rgb = mix(rgb, colour, letters)
    coverage = 1.0 - (1.0 - letters) * (1.0 - shadow)
    return keyed_white(downsample(rgb), downsample(coverage[..., None])[..., 0])


def make_banners():
    for language, words in WORDS.items():
        worded(bmp24, language, words, "banner", "Image_Anleitung.bmp", banner)


# ---------------------------------------------------------------- button glyphs

WORD_GLYPH_SIZE = (100, 60)
WORD_BOX = (3, 10, 96, 46)  # inclusive, rim included
WORD_RIM, WORD_OUTLINE = 2.5, 1.2  # px around the letters: bright rim, dark outline inside it
WORD_TOP, WORD_FOOT = (255, 70, 60), (178, 0, 6)
WORD_OUTLINE_COLOUR, WORD_RIM_COLOUR = (62, 0, 6), (236, 24, 24)


def word_glyph(text, german):
    """A word in heavy glossy red letters, as large as the German word on that button is
    drawn, the largest that fits the glyph's box, or smaller where this word does not fit."""
    w, h = WORD_GLYPH_SIZE
    left, top, right, bottom = (v * SS for v in WORD_BOX)
    rim = int(WORD_RIM * SS)
    room_w, room_h = right + SS - left - 2 * rim, bottom + SS - top - 2 * rim
    ink = text_mask(text, BUTTON_FONT, 400)
    scale = min(min(room_w / i.shape[1], room_h / i.shape[0]) for i in (ink, text_mask(german, BUTTON_FONT, 400)))
    iw, ih = int(ink.shape[1] * scale), int(ink.shape[0] * scale)
    body = place(resize(ink, iw, ih), (h * SS, w * SS),
                 left + rim + (room_w - iw) // 2, top + rim + (room_h - ih) // 2)
    outline = dilate(body, WORD_OUTLINE * SS)
    outer = dilate(body, WORD_RIM * SS)
    ys = np.nonzero(body.max(axis=1) > 0)[0]
    t = np.clip((np.arange(h * SS, dtype=np.float32) - ys[0]) / (ys[-1] - ys[0]), 0.0, 1.0)
    colour = toward(WORD_TOP, WORD_FOOT, np.broadcast_to(t[:, None], body.shape))
    lit = relief(body, 1.2 * SS)
    colour = toward(colour, (255, 235, 230), np.maximum(lit, 0.0) * 0.7)
    colour = toward(colour, (90, 0, 0), np.maximum(-lit, 0.0) * 0.5)
    gloss = (t < 0.45)[:, None] * 0.28 * smoothstep((0.45 - t) / 0.1)[:, None]
    colour = toward(colour, (255, 255, 255), np.broadcast_to(gloss, body.shape))
    rgb = np.full((h * SS, w * SS, 3), 255.0, np.float32)
    rgb = mix(rgb, WORD_RIM_COLOUR, outer)
    rgb = mix(rgb, WORD_OUTLINE_COLOUR, outline)
    rgb = mix(rgb, colour, body)
    return keyed_white(downsample(rgb), downsample(outer[..., None])[..., 0])


STAR_GLYPH_SIZE = (110, 55)
STAR_WIDTH, STAR_PITCH = 26.0, 27.0
STAR_TOPS = (12.25, 18.5)  # the stars step up and down in turn
STAR_TOP, STAR_FOOT = (244, 221, 164), (228, 173, 127)  # pale gold to apricot
STAR_EMPTY, STAR_EMPTY_EDGE = (251, 251, 251), (196, 196, 196)
STAR_SHADOW = (120, 120, 120)
LEVEL_STARS = {"leicht": 1.5, "mittel": 2.5, "schwer": 4}


def star_mask(cx, top, shape):
    """A five-pointed star, point up, STAR_WIDTH across, its top point at `top` (SS pixels)."""
    r = STAR_WIDTH / (2 * np.sin(np.radians(72))) * SS
    cy = top + r
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.5
        angle = np.radians(-90 + 36 * i)
        points.append((cx + radius * np.cos(angle), cy + radius * np.sin(angle)))
    img = Image.new("L", (shape[1], shape[0]), 0)
    ImageDraw.Draw(img).polygon(points, fill=255)
    return np.asarray(img, np.float32) / 255.0


def star_glyph(count):
    """`count` stars in a row, centred; a trailing half star is coloured on its left half only."""
    w, h = STAR_GLYPH_SIZE
    shape = (h * SS, w * SS)
    slots = int(np.ceil(count))
    span = STAR_WIDTH + STAR_PITCH * (slots - 1)
    first = (w - 2 - span) / 2 + STAR_WIDTH / 2  # leaves room for the shadow at the right
    stars = np.zeros(shape, np.float32)
    filled = np.zeros(shape, np.float32)
    x = np.arange(w * SS, dtype=np.float32)[None, :]
    for i in range(slots):
        cx = (first + STAR_PITCH * i) * SS
        star = star_mask(cx, STAR_TOPS[i % 2] * SS, shape)
        stars = np.maximum(stars, star)
        share = 1.0 if i + 1 <= count else (x < cx).astype(np.float32)
        filled = np.maximum(filled, star * share)
    ys = np.nonzero(stars.max(axis=1) > 0)[0]
    t = np.clip((np.arange(h * SS, dtype=np.float32) - ys[0]) / (ys[-1] - ys[0]), 0.0, 1.0)
    gold = toward(STAR_TOP, STAR_FOOT, np.broadcast_to(t[:, None], shape))
    gold = toward(gold, (255, 246, 220), np.maximum(relief(filled, 1.0 * SS), 0.0) * 0.5)
    empty = np.clip(stars - filled, 0.0, 1.0)
    edge = np.clip(stars - np.minimum(stars, 1.0 - dilate(1.0 - stars, 0.8 * SS)), 0.0, 1.0) * empty
    shadow = blur(shift(stars, 2 * SS, 2 * SS), 1.0 * SS) * 0.6
    rgb = mix(np.full(shape + (3,), 255.0, np.float32), STAR_SHADOW, shadow)
    rgb = mix(rgb, STAR_EMPTY, empty)
    rgb = mix(rgb, STAR_EMPTY_EDGE, edge)
    rgb = mix(rgb, gold, filled)
    coverage = 1.0 - (1.0 - stars) * (1.0 - shadow)
    return keyed_white(downsample(rgb), downsample(coverage[..., None])[..., 0])


def make_glyphs():
    for language, words in WORDS.items():
        worded(bmp24, language, words, "start", "SpeedButton_Start.bmp", lambda w: word_glyph(w, GERMAN["start"]))
        worded(bmp24, language, words, "quit", "SpeedButton_Beenden.bmp", lambda w: word_glyph(w, GERMAN["quit"]))
    for level, count in LEVEL_STARS.items():
        bmp24(os.path.join(PICTURES, "SpeedButton_%s.bmp" % level), star_glyph(count))


# ---------------------------------------------------------------- board icon

ICON_SIZES = (32, 48, 64, 128, 256)
ICON_GAP = (96, 80, 72)  # the dark lines between the tiles
PIXEL_TILE_LIMIT = 12  # tiles smaller than this get hand-set pixel numerals
# 3 x 5 pixel numerals; in a two-digit number the leading one is a bare stroke
PIXEL_DIGITS = {
    "0": ("111", "101", "101", "101", "111"), "1": ("010", "110", "010", "010", "111"),
    "2": ("111", "001", "111", "100", "111"), "3": ("111", "001", "011", "001", "111"),
    "4": ("101", "101", "111", "001", "001"), "5": ("111", "100", "111", "001", "111"),
    "6": ("111", "100", "111", "101", "111"), "7": ("111", "001", "001", "010", "010"),
    "8": ("111", "101", "111", "101", "111"), "9": ("111", "101", "111", "001", "111"),
}


def pixel_numeral(number, scale):
    """The number as a block of 0/1 pixels, each `scale` px square."""
    text = str(number)
    rows = PIXEL_DIGITS[text] if len(text) == 1 else \
        tuple("10" + row for row in PIXEL_DIGITS[text[1]])
    block = np.array([[c == "1" for c in row] for row in rows], np.float32)
    return np.kron(block, np.ones((scale, scale), np.float32))


def pixel_tile(number, size):
    ground = to_image(downsample(diagonal_ground(size, NORMAL["ground"])))
    rgb = np.asarray(ground, np.float32).copy()
    glyph = pixel_numeral(number, max(1, (size - 1) // 5))
    h, w = glyph.shape
    top, left = (size - h) // 2, (size - w) // 2
    rgb[top:top + h, left:left + w] = mix(rgb[top:top + h, left:left + w], NORMAL["body"], glyph)
    return to_image(rgb)


def icon_picture(size):
    """A miniature board: four by four orange tiles with their numbers in home order."""
    gap = max(1, size // 32)
    tile = (size - 3 * gap - 1) // 4
    spare = size - 4 * tile - 3 * gap
    start = spare - spare // 2
    img = Image.new("RGB", (size, size), ICON_GAP)
    for n in range(16):
        if tile < PIXEL_TILE_LIMIT:
            picture = pixel_tile(n, tile)
        else:
            picture = face(numeral_mask(n, tile), tile, NORMAL)
        img.paste(picture, (start + (tile + gap) * (n % 4), start + (tile + gap) * (n // 4)))
    return img


def make_icons():
    os.makedirs(ICONS, exist_ok=True)
    for size in ICON_SIZES:
        picture = icon_picture(size)
        picture.save(os.path.join(ICONS, "kwendo-%d.png" % size), optimize=True)
        if size == 32:
            icon32(os.path.join(PICTURES, "Kwendo.ico"), picture)


def main():
    os.makedirs(PICTURES, exist_ok=True)
    make_faces()
    make_curtains()
    make_banners()
    make_glyphs()
    make_icons()


if __name__ == "__main__":
    main()
