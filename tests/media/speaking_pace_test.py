#!/usr/bin/python3
"""The time a line's syllables are spoken in, by which the recordings' pace is set: only
silence between phrases is left out, never a faint sound such as a drawn-out f, s or θ."""
import os
import sys
import unittest

import numpy

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import speech_span  # noqa: E402

RATE = 11025


def vowel(seconds):
    t = numpy.arange(round(seconds * RATE)) / RATE
    return 0.5 * numpy.sin(2 * numpy.pi * 220 * t)


def hiss(seconds, db):
    """Noise this far under the vowel's level, as a voice's faint f or s."""
    noise = numpy.random.default_rng(7).uniform(-1, 1, round(seconds * RATE))
    return noise * 0.5 * numpy.sqrt(3 / 2) * 10 ** (db / 20)  # the vowel's power, lowered


def silence(seconds):
    return numpy.zeros(round(seconds * RATE))


class SpeakingSeconds(unittest.TestCase):
    def test_only_silence_is_a_pause(self):
        # between two 0.3 s vowels: what lies there, and the seconds spoken in all
        cases = [
            ("a pause", silence(0.3), 0.6),
            ("a stop's closure, shorter than a pause", silence(0.1), 0.7),
            ("a long, faint f", hiss(0.3, -42), 0.9),
            ("a drawn-out θ, fainter still", hiss(0.18, -53), 0.78),
            ("a pause with a trace of noise in it", hiss(0.3, -72), 0.6),
            ("a pause that begins with a low murmur",
             numpy.concatenate([hiss(0.2, -56), silence(0.1)]), 0.6),
            ("a pause after a faint s", numpy.concatenate([hiss(0.1, -40), silence(0.3)]), 0.7),
        ]
        for what, middle, spoken in cases:
            with self.subTest(what):
                line = numpy.concatenate([vowel(0.3), middle, vowel(0.3)])
                self.assertAlmostEqual(speech_span.speaking_seconds(line, RATE), spoken, delta=0.011)


if __name__ == "__main__":
    unittest.main()
