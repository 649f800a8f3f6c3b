#!/usr/bin/python3
"""Makes the thirteen hidden pictures behind the board into assets/pictures/.

Clip art is read from Debian's openclipart-svg package, our own drawings from
assets/src/hidden/. Every picture is rendered large with rsvg-convert, trimmed,
shrunk into its square and laid on a pure white ground. The ground is the only
exact white: figure pixels that would read back as white (also after the 5-bit
channels of a 16-bit picture are widened again) are pulled just below it, so the
colour key of the board lets the figure through whole. Running it twice writes the
same bytes.

    /usr/bin/python3 tools/make_hidden_pictures.py [Image_Name ...]
"""
import re
import subprocess
import sys
from dataclasses import dataclass
from io import BytesIO
from pathlib import Path
from typing import Callable

import numpy as np
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))
from picture_formats import bmp24, bmp555  # noqa: E402

REPO = Path(__file__).resolve().parent.parent
CLIPART = Path("/usr/share/openclipart/svg")
OWN = REPO / "assets" / "src" / "hidden"
OUT = REPO / "assets" / "pictures"

WHITE = 255
BRIGHTEST_FIGURE = 247  # highest channel value that stays below white in 5 bits, too
GROUND_ALPHA = 10  # coverage below this is ground: a faint fringe of exact white
SUPERSAMPLE = 4
MARGIN = 4  # white ring kept between the figure and the picture's edge


# --- rendering ---------------------------------------------------------------

def clipart(path, edits=()):
    """The SVG text of an installed clip-art file, with (pattern, replacement) edits."""
    text = (CLIPART / path).read_text(encoding="utf-8")
    for pattern, replacement in edits:
        text, count = re.subn(pattern, replacement, text, flags=re.IGNORECASE)
        if count == 0:
            raise SystemExit(f"{path}: edit {pattern!r} matched nothing")
    return text


def own(name):
    return (OWN / name).read_text(encoding="utf-8")


def render(svg, zoom):
    """RGBA raster of an SVG text at a zoom factor, transparent where nothing is drawn."""
    png = subprocess.run(["rsvg-convert", "-z", f"{zoom:.6f}", "-f", "png"],
                         input=svg.encode("utf-8"), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(BytesIO(png)).convert("RGBA")


def trim(img):
    box = img.getchannel("A").point(lambda a: 255 if a >= GROUND_ALPHA else 0).getbbox()
    if box is None:
        raise SystemExit("nothing drawn")
    return img.crop(box)


def render_large(svg, box):
    """Renders the drawn part of an SVG at SUPERSAMPLE times the size that fits `box`."""
    probe = trim(render(svg, 1.0))
    zoom = SUPERSAMPLE * min(box[0] / probe.width, box[1] / probe.height)
    return trim(render(svg, zoom))


def shrink(img, box):
    """Fits an RGBA raster into box, keeping its aspect; resampled with premultiplied alpha."""
    scale = min(box[0] / img.width, box[1] / img.height)
    size = (max(1, round(img.width * scale)), max(1, round(img.height * scale)))
    return img.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA")


# Ordered dither for 5-bit channels: the writer truncates to 5 bits, so adding 0..7 in
# a fine pattern keeps soft gradients from breaking into bands.
BAYER_4 = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) // 2


def lay_on_ground(figure, size, five_bit):
    """The figure over a pure white ground, MARGIN from the top left; only the ground
    stays exact white."""
    canvas = Image.new("RGBA", size, (WHITE, WHITE, WHITE, 0))
    canvas.paste(figure, (MARGIN, MARGIN))
    rgba = np.asarray(canvas).astype(np.float64)
    alpha = rgba[..., 3:4] / 255.0
    rgb = np.rint(rgba[..., :3] * alpha + WHITE * (1.0 - alpha))
    if five_bit:
        h, w = size[1], size[0]
        rgb += np.tile(BAYER_4, (h // 4 + 1, w // 4 + 1))[:h, :w, None]
    rgb = np.clip(rgb, 0, WHITE).astype(np.uint8)
    figure_mask = rgba[..., 3] >= GROUND_ALPHA
    reads_white = (rgb > BRIGHTEST_FIGURE).all(axis=2)
    rgb[figure_mask & reads_white] = np.minimum(rgb[figure_mask & reads_white], BRIGHTEST_FIGURE)
    rgb[~figure_mask] = WHITE
    return Image.fromarray(rgb, "RGB")


# --- the pictures ------------------------------------------------------------

def fitted(svg_of, mirror=False):
    """A figure from one SVG, rendered to fit the box, optionally facing the other way."""
    def make(box):
        img = render_large(svg_of(), box)
        if mirror:
            img = img.transpose(Image.FLIP_LEFT_RIGHT)
        return shrink(img, box)
    return make


# Six single balloons tied into one bunch: colour, lean in degrees (to the right is
# positive), how far the balloon hangs below the others on its string; back to front.
BUNCH = [("purple", 0, -170), ("red", -13, -90), ("green", 13, -90),
         ("yellow", -34, 40), ("blue", 34, 40), ("orange", -2, 230)]
STRING_END = (408, 1090)  # where each balloon's string ends, in its own drawing


def balloon_bunch(box):
    zoom = 0.5 * SUPERSAMPLE
    side = round(2400 * zoom)  # room for the leaning balloons around the knot
    knot = (side // 2, round(1500 * zoom))
    bunch = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    for colour, lean, drop in BUNCH:
        balloon = render(clipart(f"recreation/party/balloon-{colour}-aj.svg"), zoom)
        layer = Image.new("RGBA", (side, side), (0, 0, 0, 0))
        layer.paste(balloon, (round(knot[0] - STRING_END[0] * zoom),
                              round(knot[1] - (STRING_END[1] - drop) * zoom)))
        bunch.alpha_composite(layer.rotate(-lean, resample=Image.BICUBIC, center=knot))
    return shrink(trim(bunch), box)


TILE = 8  # pixels per mosaic tile, grout joint included
GROUT = (190, 180, 160)
BROKEN_OFF = (0.45, 0.08)  # share of tiles lost in the outermost ring, in the next one


def lay_tile(out, y, x, colour, rng):
    """One tile of 6 or 7 pixels in its cell of grout, lit from the upper left."""
    out[y:y + TILE, x:x + TILE] = GROUT + (255,)
    size = TILE - 1 - int(rng.random() < 0.25)
    top, left = rng.integers(0, TILE - size + 1, 2)
    y, x = y + top, x + left
    tile = colour * rng.uniform(0.93, 1.06)
    out[y:y + size, x:x + size, :3] = np.clip(tile, 0, 255)
    out[y:y + size, x, :3] = np.clip(tile + 14, 0, 255)
    out[y, x:x + size, :3] = np.clip(tile + 22, 0, 255)
    out[y:y + size, x + size - 1, :3] = np.clip(tile - 18, 0, 255)
    out[y + size - 1, x:x + size, :3] = np.clip(tile - 26, 0, 255)


def mosaic(plan_svg, seed):
    """Lays a tile plan (one SVG unit per tile) as small tiles set in grout, each a
    little off in colour and place, with tiles broken off along the outer edge."""
    def make(box):
        plan = np.asarray(render(plan_svg(), 1.0)).astype(np.float64)
        rows, cols = plan.shape[:2]
        if cols * TILE > box[0] or rows * TILE > box[1]:
            raise SystemExit("mosaic plan too large for its picture")
        rng = np.random.default_rng(seed)
        r, c = np.indices((rows, cols))
        ring = np.minimum.reduce([r, c, rows - 1 - r, cols - 1 - c])
        loss = np.select([ring == 0, ring == 1], BROKEN_OFF, 0.0)
        kept = (plan[..., 3] >= 128) & (rng.random((rows, cols)) >= loss)
        out = np.zeros((rows * TILE, cols * TILE, 4), np.uint8)
        for row, col in zip(*np.nonzero(kept)):
            lay_tile(out, row * TILE, col * TILE, plan[row, col, :3], rng)
        return Image.fromarray(out, "RGBA")
    return make


@dataclass
class Picture:
    name: str
    write: Callable  # one of the writers of picture_formats
    size: tuple
    figure: Callable  # box -> RGBA figure that fits the box

    def make(self):
        box = (self.size[0] - 2 * MARGIN, self.size[1] - 2 * MARGIN)
        return lay_on_ground(self.figure(box), self.size, five_bit=self.write is bmp555)


REMOVE_PATH = r'<path[^>]*{}[^>]*/>'

# The frog clung to a dark slab; a big leaf in its place reads better at a glance.
LEAF_UNDER_FROG = (
    '<g transform="matrix(0.830935,-0.55637,0.55637,0.830935,0,0)">'
    '<path d="M -410.3,716.1 C -243.8,469.3 33.6,518.7 144.6,716.1 '
    'C 33.6,913.6 -243.8,962.9 -410.3,716.1 z" '
    'style="fill:#5cb82e;stroke:#1e5c12;stroke-width:4"/>'
    '<path d="M -395.3,716.1 Q -132.8,691.1 129.6,716.1" '
    'style="fill:none;stroke:#3a8a1e;stroke-width:6;stroke-linecap:round"/></g>')

# A gold cake board under the bottom tier.
CAKE_BOARD = (
    '<ellipse cx="56.4" cy="132.5" rx="55" ry="11.5" '
    'style="fill:#e8b830;stroke:#9a6f0a;stroke-width:1.2"/>'
    '<ellipse cx="56.4" cy="131" rx="51" ry="8.5" style="fill:#f7d766;stroke:none"/>')

APRICOT = "#FFCC99"

PICTURES = [
    Picture("Image_Apfel", bmp555, (333, 333),
            fitted(lambda: clipart("food/fruit/an_apple_01.svg"))),
    Picture("Image_Ente", bmp555, (400, 400),
            fitted(lambda: clipart("recreation/toys/rubber_duck1_ganson.svg",
                                   [(REMOVE_PATH.format("#80C2FF"), "")]),  # the puddle
                   mirror=True)),
    Picture("Image_Frosch", bmp555, (400, 400),
            fitted(lambda: clipart("animals/red-eye_frog_mirko_maisc_01.svg",
                                   [(r'<rect[^>]*id="rect627"[^>]*/>', LEAF_UNDER_FROG)]))),
    Picture("Image_Haase", bmp24, (400, 400),
            fitted(lambda: clipart("animals/mammals/coniglio_architetto_fran_01.svg",
                                   [("#B3BCB3", "#B88B55"), ("#EDEDED", "#DDB57E"),
                                    ("#FFFFFF", "#F0D6AE"), ("#00A33D", "#3B2412")]))),
    Picture("Image_Kaktus", bmp555, (400, 400), mosaic(lambda: own("kaktus.svg"), seed=5)),
    Picture("Image_Lamm", bmp555, (400, 400),
            fitted(lambda: clipart("animals/mammals/pecora_architetto_france_01.svg",
                                   [("#F2FFFF", "#FBEFD3")]))),
    Picture("Image_LBallons", bmp555, (400, 400), balloon_bunch),
    Picture("Image_Pferd", bmp24, (400, 400),
            fitted(lambda: clipart(
                "animals/mammals/horses/cavallo_architetto_franc_04.svg",
                [(r'<line[^>]*x1="0.75" x2="0.75" y1="0.75" y2="0.75"/>', ""),  # specks
                 ("#5A3D1C", "#000000"), ("#633B13", APRICOT), ("#302619", APRICOT),
                 ("#323232", APRICOT), ("stroke:#000000", "stroke:#7A4E26")]))),
    Picture("Image_Rind", bmp24, (400, 400),
            fitted(lambda: clipart("animals/mammals/vacca_pezzata_rossa_val_01.svg",
                                   [("#5A3D1C", "#000000")]))),
    Picture("Image_Schwan", bmp555, (400, 400), fitted(lambda: own("schwan.svg"))),
    Picture("Image_Torte", bmp555, (400, 400),
            fitted(lambda: clipart("food/desserts/cake_etienne_bersac_r.svg",
                                   [("#990000", "#2F6FDF"), ("#FFA9A9", "#A8C8F0"),
                                    ("#FAE474", "#3F78DC"), ("#FCF6CF", "#B8D0F6"),
                                    (r'(<g id="g1181"[^>]*>)', r'\1' + CAKE_BOARD)]))),
    Picture("Image_Wagen", bmp555, (400, 400), fitted(lambda: own("wagen.svg"))),
    Picture("Image_Scheibe", bmp24, (443, 430), fitted(lambda: own("scheibe.svg"))),
]


def main(names):
    unknown = set(names) - {p.name for p in PICTURES}
    if unknown:
        raise SystemExit(f"no such picture: {', '.join(sorted(unknown))}")
    chosen = [p for p in PICTURES if not names or p.name in names]
    for picture in chosen:
        image = picture.make()
        picture.write(str(OUT / f"{picture.name}.bmp"), image)
        print(f"{picture.name}: {image.width} x {image.height}")


if __name__ == "__main__":
    main(sys.argv[1:])
