#!/usr/bin/python3
"""The lift that carries the voice's faint sounds (an f, a θ) over the 8-bit file's noise:
faint sounds inside the speech rise, in their order; loud ones, silence and all outside the
speech keep their level; the gain glides without a step."""
import os
import sys
import unittest

import numpy

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import faint_sounds  # noqa: E402
import speech_span  # noqa: E402

RATE = 11025
VOWEL_POWER = 0.125  # a sine of amplitude 0.5
EDGE = 220  # samples at either end of a sound where the gain may still glide


def vowel(seconds):
    t = numpy.arange(round(seconds * RATE)) / RATE
    return 0.5 * numpy.sin(2 * numpy.pi * 220 * t)


def hiss(seconds, db):
    """Noise this far under the vowel's level."""
    noise = numpy.random.default_rng(3).uniform(-1, 1, round(seconds * RATE))
    return noise * numpy.sqrt(3 * VOWEL_POWER) * 10 ** (db / 20)


def level_db(samples):
    return 10 * numpy.log10(numpy.mean(samples * samples) / VOWEL_POWER)


def lifted_between_vowels(middle):
    """The middle sound as it comes out between two vowels, and as it went in, away from its
    edges."""
    line = numpy.concatenate([vowel(0.3), middle, vowel(0.3)])
    inner = slice(round(0.3 * RATE) + EDGE, round(0.3 * RATE) + len(middle) - EDGE)
    return faint_sounds.lifted(line, RATE)[inner], line[inner]


class FaintSounds(unittest.TestCase):
    def test_faint_sounds_rise_and_the_rest_keep_their_level(self):
        # what lies between two vowels: the least and the most it may be raised by (dB)
        cases = [
            ("a faint f, 45 dB under the vowels", hiss(0.12, -45), 10, 16),
            ("a faint θ, 48 dB under", hiss(0.12, -48), 10, 16),
            ("a nasal at 20 dB: as it was", hiss(0.12, -20), 0, 0),
            ("the faintest hiss, at 65 dB: as it was", hiss(0.12, -65), 0, 0),
            ("a θ drawn out past a pause's length", hiss(0.3, -48), 10, 16),
        ]
        for what, middle, least, most in cases:
            with self.subTest(what):
                out, before = lifted_between_vowels(middle)
                self.assertGreaterEqual(level_db(out) - level_db(before), least - 0.01)
                self.assertLessEqual(level_db(out) - level_db(before), most + 0.01)

    def test_silence_stays_silent(self):
        out, _ = lifted_between_vowels(numpy.zeros(round(0.3 * RATE)))
        self.assertFalse(out.any())

    def test_a_fainter_sound_never_comes_out_louder(self):
        levels = numpy.arange(-64, -18, 2)
        out = [level_db(lifted_between_vowels(hiss(0.1, db))[0]) for db in levels]
        self.assertTrue(numpy.all(numpy.diff(out) > 0), dict(zip(levels, numpy.round(out, 1))))

    def test_the_speech_begins_and_ends_where_it_did(self):
        faint = hiss(0.15, -45)  # such as the f of "Finde", before the first vowel
        line = numpy.concatenate([faint, vowel(0.3), faint, vowel(0.3), faint])
        out = faint_sounds.lifted(line, RATE)
        self.assertEqual(speech_span.span(out, RATE), speech_span.span(line, RATE))
        first, end = speech_span.span(line, RATE)
        frame = round(speech_span.FRAME_SECONDS * RATE)
        numpy.testing.assert_array_equal(out[:first + frame], line[:first + frame])
        numpy.testing.assert_array_equal(out[end - frame:], line[end - frame:])
        self.assertEqual(numpy.abs(out).max(), numpy.abs(line).max())  # the vowels as they were
        self.assertGreater(level_db(out[len(faint) + round(0.3 * RATE):][:len(faint)]),
                           level_db(faint) + 10)

    def test_the_gain_glides(self):
        line = numpy.concatenate([vowel(0.3), hiss(0.2, -45), vowel(0.3)])
        out = faint_sounds.lifted(line, RATE)
        gain = 20 * numpy.log10(numpy.abs(out[line != 0]) / numpy.abs(line[line != 0]))
        self.assertGreater(gain.max(), 10)
        self.assertLess(numpy.abs(numpy.diff(gain)).max(), 0.5)  # no step a click could come from


if __name__ == "__main__":
    unittest.main()
