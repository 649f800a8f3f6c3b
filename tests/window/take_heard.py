#!/usr/bin/python3
"""A recorded take found in what the game played: the first second of a WAVE file of a voice
an adult recorded, where most of its pieces are heard in a raw recording of the sink.

Usage: take_heard.py RECORDING TAKE.wav; status 1, with the best correlation, where it is not.
"""
import sys

from recorded_sound import RATE_COMPARED, find_template, heard, read_wave, resample

recording_path, take_path = sys.argv[1:3]
take, rate = read_wave(take_path)
tpl = resample(take, rate, RATE_COMPARED)[:RATE_COMPARED]
recording = heard(recording_path)
found, best = find_template(recording, tpl, 0, len(recording))
if found is None:
    sys.exit(f"the take not heard (best correlation {best:.2f})")
print(f"the take heard at {found / RATE_COMPARED:.2f} s")
