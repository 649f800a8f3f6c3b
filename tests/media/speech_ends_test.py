#!/usr/bin/python3
"""Every spoken recording keeps all of what the voice said: its speech lies where it lay in
Pico's own output for the line (tools/make_sounds.py wrote that down in
assets/sounds/speech-spans.tsv), within 20 ms at either end, and quiet follows it for at least
30 ms before the file ends. Runs on the committed files alone.

Optional arguments: another sounds folder and the table to hold it to (an older set, say)."""
import os
import struct
import sys

import numpy

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import speech_span  # noqa: E402

SOUNDS = os.path.join(ROOT, "assets", "sounds")
TABLE = os.path.join(SOUNDS, "speech-spans.tsv")
LEEWAY = 0.02  # seconds either end of the speech may move
LEVEL_LEEWAY_DB = 2  # how far from the mark a frame's level may be measured in the file
END_QUIET = 0.03  # seconds of quiet at least between the last sound and the file's end
LAST_SAMPLE = 2 / 128  # the very last sample lies this close to silence: the sound ends without a click


def dither_noise(bits):
    """The power that rounding to the file's steps with triangular dither adds to every
    sample, whatever the sound: a quarter of a step squared."""
    step = 2.0 ** (1 - bits)
    return step * step / 4


def chunks(image):
    """The chunks of the RIFF form, up to the end its length gives."""
    tag, length, form = struct.unpack_from("<4sI4s", image)
    assert tag == b"RIFF" and form == b"WAVE", "not a RIFF WAVE image"
    at, end = 12, min(8 + length, len(image))
    while at + 8 <= end:
        tag, length = struct.unpack_from("<4sI", image, at)
        yield tag, image[at + 8:at + 8 + length]
        at += 8 + length + (length & 1)


def samples_of(path):
    """The samples in -1 ... 1, the rate and the bits, for the mono PCM files of the voice."""
    with open(path, "rb") as f:
        found = dict(chunks(f.read()))
    _, channels, rate, _, _, bits = struct.unpack_from("<HHIIHH", found[b"fmt "])
    assert channels == 1, "the voice is mono"
    data = found[b"data"]
    if bits == 8:
        return (numpy.frombuffer(data, dtype=numpy.uint8).astype(float) - 128) / 128, rate, bits
    return numpy.frombuffer(data, dtype="<i2").astype(float) / 32768, rate, bits


def faults_of(path, first, end):
    samples, rate, bits = samples_of(path)
    noise = dither_noise(bits)
    # A frame a dB either side of the mark is the same sound: what must be there is looked
    # for a little under it, what must not be there a little over it.
    reach = speech_span.span(samples, rate, speech_span.SPAN_DB + LEVEL_LEEWAY_DB, noise)
    bound = speech_span.span(samples, rate, speech_span.SPAN_DB - LEVEL_LEEWAY_DB, noise)
    leeway = LEEWAY * rate
    faults = []
    if reach[0] > first + leeway:
        faults.append(f"speech starts at {reach[0] / rate:.3f} s, Pico's at {first / rate:.3f} s")
    if reach[1] < end - leeway:
        faults.append(f"speech ends at {reach[1] / rate:.3f} s, Pico's at {end / rate:.3f} s")
    if bound[0] < first - leeway or bound[1] > end + leeway:
        faults.append(f"sound from {bound[0] / rate:.3f} to {bound[1] / rate:.3f} s, "
                      f"Pico's speech from {first / rate:.3f} to {end / rate:.3f} s")
    quiet = (len(samples) - max(reach[1], end)) / rate
    if quiet < END_QUIET:
        faults.append(f"only {quiet * 1000:.0f} ms of quiet after the speech")
    if abs(samples[-1]) > LAST_SAMPLE:
        faults.append(f"ends on a sample of {samples[-1]:+.3f}, not in silence")
    return faults


def main():
    folder, table = (sys.argv[1:] + [SOUNDS, TABLE][len(sys.argv) - 1:])[:2]
    faults, checked = [], 0
    with open(table, encoding="utf-8") as f:
        rows = [line.split("\t") for line in f if line.strip() and not line.startswith("#")]
    for lang, name, first, end in rows:
        path = os.path.join(folder, *([] if lang == "de" else [lang]), name + ".wav")
        faults += [f"{lang} {name}: {fault}" for fault in faults_of(path, int(first), int(end))]
        checked += 1
    if checked != 5 * 22:
        faults.append(f"the table holds {checked} lines, not the 22 spoken sounds of 5 languages")
    for fault in faults:
        print(fault)
    print(f"{checked} recordings, {len(faults)} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
