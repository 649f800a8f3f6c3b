#!/usr/bin/python3
"""The board wherever a window shows it: measured on screenshots, then played.

Usage: board_on_screen.py WINDOW PICTURES X Y WIDTH HEIGHT [--among-others]

The X window WINDOW ("root": the whole screen) should show the game's 632 x 566 frame at
X, Y, WIDTH x HEIGHT of its pixels, crisp or smoothly scaled; --among-others where other
windows and a desktop lie around it. Checks that the frame stands there (the outline of what
is drawn on the window colour, to a pixel), that the opened board shows every cell at home,
then presses Start and, once the shuffled cells stand still, clicks the middle of cell 0,
which the easy level asks for first: it must leave the board and bring points. A wait in
vain ends within two minutes (a shuffle, within one of its last move), saying what it saw.
"""
import os
import subprocess
import sys
import tempfile
import time

import numpy as np
from PIL import Image

WINDOW, PICTURES = sys.argv[1:3]
X, Y, WIDTH, HEIGHT = (int(a) for a in sys.argv[3:7])
OPTIONS = sys.argv[7:]
AMONG_OTHERS = "--among-others" in OPTIONS
FRAME = (632, 566)
WINDOW_COLOUR = (192, 220, 192)
WORK = tempfile.TemporaryDirectory()
SHOT = os.path.join(WORK.name, "shot.png")

# In frame pixels: a cell's face on slot s and the middle of its tile, and Start.
FACE_AT = [(32 + 108 * (s % 4), 93 + 108 * (s // 4)) for s in range(16)]
MIDDLE_AT = [(81 + 108 * (s % 4), 142 + 108 * (s // 4)) for s in range(16)]
START = (556, 504)
POINTS = (508, 368, 595, 417)
# The drawing on the window colour: from the top of "Fertig" down to the foot of the status
# bar, which runs from side to side.
DRAWN = (0, 8, 632, 566)


STARTED = time.monotonic()
LOOKS = []  # what each look saw, with its time: the evidence of a wait in vain
LAST = [np.zeros((1, 1, 3), np.int16)]  # the last screenshot taken


def fail(message, frame):
    """Ends the test, the frame it last saw and its looks kept with the evidence of the test
    that called it."""
    evidence = os.environ.get("KWENDO_EVIDENCE", "/tmp/kwendo-evidence/board_on_screen")
    os.makedirs(evidence, exist_ok=True)
    Image.fromarray(frame.astype(np.uint8)).save(os.path.join(evidence, "board-on-screen.png"))
    with open(os.path.join(evidence, "board-on-screen.txt"), "w") as looks:
        print(message, *LOOKS, sep="\n", file=looks)
    print("board on screen:", message)
    sys.exit(1)


def saw(what):
    LOOKS.append(f"{time.monotonic() - STARTED:7.2f} s: {what}")


def shot():
    # A window that is gone, or whose program has stopped, can leave import waiting.
    try:
        subprocess.run(["import", "-window", WINDOW, SHOT], check=True, capture_output=True, timeout=20)
    except subprocess.TimeoutExpired:
        fail("no screenshot of the window within 20 s: its program does not answer", LAST[0])
    LAST[0] = np.asarray(Image.open(SHOT).convert("RGB"), dtype=np.int16)
    return LAST[0]


def to_window(x, y):
    """The window position of frame position x, y (fractions allowed)."""
    return X + x * WIDTH / FRAME[0], Y + y * HEIGHT / FRAME[1]


def click(at):
    x, y = (int(v) for v in to_window(at[0] + 0.5, at[1] + 0.5))
    within = [] if WINDOW == "root" else ["--window", WINDOW]
    subprocess.run(["xdotool", "mousemove", *within, str(x), str(y), "click", "1"], check=True)
    saw(f"clicked at {x},{y}")


def points(frame):
    """The points display, where the frame shows it."""
    left, top = (round(v) for v in to_window(*POINTS[:2]))
    right, bottom = (round(v) for v in to_window(*POINTS[2:]))
    return frame[top:bottom, left:right].copy()


def drawn_outline(frame):
    """Left, top, right and bottom of everything that is not the window colour; among other
    windows, of what is within the frame's place."""
    left, top = (X, Y) if AMONG_OTHERS else (0, 0)
    within = frame[Y:Y + HEIGHT, X:X + WIDTH] if AMONG_OTHERS else frame
    ys, xs = np.nonzero(np.any(within != WINDOW_COLOUR, axis=-1))
    return left + xs.min(), top + ys.min(), left + xs.max() + 1, top + ys.max() + 1


def picture(name):
    return np.asarray(Image.open(os.path.join(PICTURES, name)).convert("RGB"), dtype=np.int16)


# The middle of each face, orange or yellow (the cell under the pointer, one pixel up and
# left), clear of the edges that scaling blurs.
NORMAL = [picture(f"Image_ZB{n:02}.bmp")[3:95, 3:95] for n in range(16)]
LIT = [picture(f"Image_ZA{n:02}.bmp")[2:94, 2:94] for n in range(16)]


def cells(frame):
    """Slot -> the cell whose face shows there, or None."""
    shown = Image.fromarray(frame[Y:Y + HEIGHT, X:X + WIDTH].astype(np.uint8))
    drawn = np.asarray(shown.resize(FRAME, Image.BOX), dtype=np.int16)
    found = []
    for x, y in FACE_AT:
        seen = drawn[y + 3:y + 95, x + 3:x + 95]
        differences = [(np.abs(seen - face).mean(), n) for faces in (NORMAL, LIT) for n, face in enumerate(faces)]
        difference, n = min(differences)
        found.append(n if difference < 3 else None)
    saw(f"cells by slot {found}")
    return found


def wait_for(what, test, seconds, moving=None):
    """The first frame that passes test, within seconds; with moving, within seconds of the
    last frame in which moving saw the board move (a shuffle paced by a slow compositor's
    frames), and at most five minutes in all."""
    began = time.monotonic()
    deadline = began + seconds
    while True:
        frame = shot()
        if test(frame):
            return frame
        now = time.monotonic()
        if moving and moving():
            deadline = min(now + seconds, began + 300)
        if now > deadline:
            fail(f"{what} did not happen within {seconds} s" + (" of the board's last move" if moving else ""), frame)
        time.sleep(0.1)


HOME = list(range(16))


def main():
    frame = wait_for("the board opening in home order", lambda f: cells(f) == HOME, 60)
    expected = tuple(round(v) for v in (*to_window(*DRAWN[:2]), *to_window(*DRAWN[2:])))
    outline = drawn_outline(frame)
    print(f"board {WIDTH}x{HEIGHT} at {X},{Y}: drawn from {outline[:2]} to {outline[2:]}")
    if any(abs(a - b) > 1 for a, b in zip(outline, expected)):
        fail(f"the drawing spans {outline}, not {expected}", frame)

    click(START)
    # Start taken: a cell leaves its home (a click lost tells itself apart from a slow shuffle).
    clicked = time.monotonic()
    wait_for("the cells leaving home after a click on Start", lambda f: cells(f) != HOME, 30)
    print(f"the cells left home {time.monotonic() - clicked:.1f} s after Start")
    seen = [None, None]  # the cells in the last look, and in the one before

    def at_rest_elsewhere(f):
        # Every cell seen in its slot in one of two looks and nowhere else in the other: a cell
        # between two slots hides its face, and the lit face of the cell asked, blinking, may
        # be told from neither face once smoothly scaled.
        seen[1], seen[0] = seen[0], cells(f)
        now, before = seen
        if before is None or any(a is not None and b is not None and a != b for a, b in zip(now, before)):
            return False
        merged = [a if a is not None else b for a, b in zip(now, before)]
        seen[0] = now if None not in now else merged
        return None not in merged and sorted(merged) == HOME and merged != HOME

    frame = wait_for("the shuffled cells standing still", at_rest_elsewhere, 60, lambda: seen[0] != seen[1])
    print(f"the shuffled cells stood still {time.monotonic() - clicked:.1f} s after Start")
    asked = 0  # the easy level asks 0, 1, 2, ...
    slot = seen[0].index(asked)
    points_before = points(frame)
    tries = [0]

    def found_by_click(f):
        # Again now and then: a click before the first question is asked counts for nothing.
        if tries[0] % 8 == 0:
            click(MIDDLE_AT[slot])
        tries[0] += 1
        # Found, not timed out: the points show more.
        return asked not in cells(f) and not np.array_equal(points(f), points_before)

    wait_for(f"cell {asked} leaving the board, with points, after a click on slot {slot}", found_by_click, 40)
    print(f"a click on the middle of slot {slot} found cell {asked}")


main()
