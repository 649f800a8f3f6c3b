#!/usr/bin/python3
"""A child's whole easy game at the real window, driven only from outside.

Usage: child_game.py GAME ASSETS WORK RECORDING

The game plays through the sound output its environment names; RECORDING fills with what
it plays (raw signed 16-bit stereo at 44100 Hz) until the program has ended.

It starts GAME on the X display and sound server of its environment, waits for the
curtains to open, presses Start, finds the cells on screenshots by their faces and clicks
them in the easy level's order, 0 to 15, with two wrong clicks and one question left to
time out. Then it reads the points badge and the sum, checks that the board has cleared
to show a hidden picture, presses "Fertig" and times the end of the program. Last, it
finds the sounds the game played, in their order, in RECORDING.
"""
import os
import re
import subprocess
import sys
import time

import numpy as np
from PIL import Image

from recorded_sound import RATE_COMPARED, find_sound, heard

GAME, ASSETS, WORK, RECORDING = sys.argv[1:5]
CAPTION = "Fimbo findet Zahlen mit Kwendo"

# Where things stand in the window (client pixels).
FACE_AT = [(32 + 108 * (s % 4), 93 + 108 * (s // 4)) for s in range(16)]  # a cell's face on slot s
START = (556, 504)
FERTIG = (68, 36)
CLOCK = (512, 22, 80, 30)
BADGE = (512, 381, 80, 22)
SUM = (524, 438, 40, 14)
PICTURE_AT = (39, 100)  # the hidden pictures' top-left corner

WRONG_AT = {2, 9}       # questions answered wrongly first
TIMED_OUT = 5           # the question left alone


EVIDENCE = os.environ.get("KWENDO_EVIDENCE", "/tmp/kwendo-evidence/child_game")


def fail(message, frame=None):
    """Ends the test; the frame it last saw goes with the test's evidence."""
    if frame is not None:
        os.makedirs(EVIDENCE, exist_ok=True)
        Image.fromarray(frame.astype(np.uint8)).save(os.path.join(EVIDENCE, "child-game.png"))
    print("child game:", message)
    sys.exit(1)


def run(*args):
    # Twenty seconds at most: import waits for a click on the screen once the window is gone.
    return subprocess.run(args, check=True, capture_output=True, text=True, timeout=20).stdout


def find_window(deadline):
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--name", CAPTION], capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    fail("no window")


def shot(window):
    path = os.path.join(WORK, "shot.png")
    run("import", "-window", window, path)
    return np.asarray(Image.open(path).convert("RGB"), dtype=np.int16)


def crop(frame, box):
    x, y, w, h = box
    return frame[y:y + h, x:x + w]


def click(window, at):
    run("xdotool", "mousemove", "--window", window, str(at[0]), str(at[1]), "click", "1")


def picture(name):
    return np.asarray(Image.open(os.path.join(ASSETS, "pictures", name)).convert("RGB"), dtype=np.int16)


NORMAL = [picture(f"Image_ZB{n:02}.bmp") for n in range(16)]
LIT = [picture(f"Image_ZA{n:02}.bmp") for n in range(16)]


def cells_on_board(frame):
    """Slot -> the cell whose face (orange, or yellow under the pointer) shows there."""
    board = {}
    for slot, (x, y) in enumerate(FACE_AT):
        for n in range(16):
            face = NORMAL[n]
            h, w = face.shape[:2]
            if np.abs(frame[y:y + h, x:x + w] - face).mean() < 2:
                board[slot] = n
            lit = LIT[n][1:, 1:]  # the yellow face lies one pixel up and left of the orange one
            h, w = lit.shape[:2]
            if np.abs(frame[y:y + h, x:x + w] - lit).mean() < 2:
                board[slot] = n
    return board


def wait_for(what, window, test, seconds):
    deadline = time.monotonic() + seconds
    while True:
        frame = shot(window)
        if test(frame):
            return frame
        if time.monotonic() > deadline:
            fail(f"{what} did not happen within {seconds} s", frame)
        time.sleep(0.05)


def read_text(frame, box, digits_only):
    """What a reader makes of the text in `box` (tesseract, on the enlarged green channel)."""
    path = os.path.join(WORK, "text.png")
    Image.fromarray(crop(frame, box)[:, :, 1].astype(np.uint8)).resize((box[2] * 5, box[3] * 5), Image.LANCZOS).save(path)
    args = ["tesseract", path, "-", "--psm", "7"]
    if digits_only:
        args += ["-c", "tessedit_char_whitelist=0123456789"]
    return subprocess.run(args, capture_output=True, text=True).stdout.strip()


def hidden_picture_shows(frame):
    """One of the hidden pictures lies whole on the board: its drawn pixels are on screen."""
    x, y = PICTURE_AT
    for name in ["Apfel", "Ente", "Frosch", "Haase", "Kaktus", "Lamm", "LBallons", "Pferd", "Rind", "Schwan",
                 "Torte", "Wagen"]:
        pic = picture(f"Image_{name}.bmp")[:410, :410]
        h, w = pic.shape[:2]
        drawn = np.any(pic != pic[-1, 0], axis=2)  # every colour but the bottom-left one
        if np.abs(frame[y:y + h, x:x + w][drawn] - pic[drawn]).mean() < 2:
            return name
    # The disc is drawn scaled: at least it is a picture, not the bare board.
    board = crop(frame, (x, y, 400, 380))
    return "Scheibe" if board.std() > 20 else None


# ---- the sounds ----------------------------------------------------------------------

def sounds_in_order(expected):
    recording = heard(RECORDING)
    at, missing = 0, []
    for name, seconds in expected:
        found, end = find_sound(recording, ASSETS, name, seconds, at, at + 30 * RATE_COMPARED)
        if found is None:
            missing.append(f"{name} after {at / RATE_COMPARED:.2f} s (best {end:.2f})")
            continue
        at = found + 1
    return missing


# ---- the game --------------------------------------------------------------------------

def main():
    game = subprocess.Popen([GAME], stdout=subprocess.DEVNULL, stderr=open(os.path.join(WORK, "game.log"), "w"))
    started = time.monotonic()
    timeline = open(os.path.join(WORK, "timeline"), "w")
    window = find_window(time.monotonic() + 30)
    home = {s: s for s in range(16)}
    wait_for("the opening", window, lambda f: cells_on_board(f) == home, 30)

    click(window, START)
    clock_at_rest = crop(shot(window), CLOCK).copy()
    # The cells slide into their new places; the board then stands still until the first question.
    last = {}

    def settled(frame):
        nonlocal last
        board, last = last, cells_on_board(frame)
        return len(board) == 16 and board == last and board != home

    wait_for("the shuffle", window, settled, 20)
    board = last
    # The clock starts with the first question and shows 00:01 a second later.
    wait_for("the first question", window, lambda f: np.abs(crop(f, CLOCK) - clock_at_rest).mean() > 1, 10)
    prompt = time.monotonic() - 1.0
    slot_of = {cell: slot for slot, cell in board.items()}
    # (sound, how much of its beginning is heard before the next one cuts it off)
    expected_sounds = [("SOUND26", 0.5), ("SOUND16", 0.15), ("SOUND23", 0.5)]
    score = points = 0
    # The right click after a reproach comes 1.2 s into the answer time, after the reproach's
    # pause: a busy machine may take it in its third second, for a point less.
    late = 0

    def click_cell(cell, after):
        time.sleep(max(0.0, prompt + after - time.monotonic()))
        x, y = FACE_AT[slot_of[cell]]
        t = time.monotonic()
        click(window, (x + 50, y + 50))
        print(f"cell {cell} at {t - started:.2f} (prompt {prompt - started:.2f}), clicked by {time.monotonic() - started:.2f}", file=timeline)

    for question in range(16):
        if question == TIMED_OUT:
            expected_sounds += [(f"SOUND{question}", 1.5), ("SOUND27", 0.1)]
            time.sleep(max(0.0, prompt + 16.0 - time.monotonic()))
            prompt += 16.45  # the ding, its pause, then the next question
            continue
        if question in WRONG_AT:
            # A cell still to come, then the right one after the reproach.
            expected_sounds += [(f"SOUND{question}", 0.3), ("SOUND22" if question == min(WRONG_AT) else "SOUND25", 0.3)]
            click_cell(next(c for c in range(question + 1, 16) if c in slot_of), 0.5)
            score = max(score - 3, 1) if score > 0 else 0
            click_cell(question, 1.2)
            late += 1
        else:
            expected_sounds.append((f"SOUND{question}", 0.5))
            click_cell(question, 0.7)
        score, points = score + 5, points + 5  # within the first two seconds of the answer time
        prompt = time.monotonic() + 0.45
        expected_sounds.append(("SOUND27", 0.1))
    expected_sounds.append(("SOUND19" if score >= 36 else "SOUND20", 1.1))

    # The board clears cell by cell, the whole picture shows.
    frame = wait_for("the cleared board", window, lambda f: not cells_on_board(f) and hidden_picture_shows(f), 10)
    problems = []
    badge, total = read_text(frame, BADGE, False), read_text(frame, SUM, True)
    shown = re.match(r"(\d+)\s+Punkte\b", badge)
    shortfall = score - int(shown.group(1)) if shown else -1
    if not 0 <= shortfall <= late or total != str(points - shortfall):
        problems.append(f"the badge reads {badge!r} and the sum {total!r}, not '{score} Punkte' and {points} "
                        f"(nor up to {late} less in both)")

    time.sleep(1.0)
    click(window, FERTIG)
    clicked = time.monotonic()
    expected_sounds.append(("SOUND17", 1.1))
    try:
        status = game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        game.kill()
        fail("the program did not end after Fertig")
    ended = time.monotonic() - clicked
    if status != 0:
        problems.append(f"exit status {status}")
    if not 4.3 <= ended <= 5.6:
        problems.append(f"the program ended {ended:.2f} s after Fertig, not about 4.6 s")

    # What the sink played last may still be on its way to the recorder.
    deadline = time.monotonic() + 20
    while (missing := sounds_in_order(expected_sounds)) and time.monotonic() < deadline:
        time.sleep(1)
    problems += [f"not heard in order: {m}" for m in missing]
    if problems:
        fail("; ".join(problems))
    print(f"child game ok: {score} points, sum {points}, ended {ended:.2f} s after Fertig, "
          f"{len(expected_sounds)} sounds heard in order")


main()
