"""Faint speech sounds lifted over the noise of an 8-bit file.

The voice says f, θ and a soft s 40-50 dB under its vowels: in an 8-bit file that is the
level of the dither's hiss, so a child would hear hiss, not an f. Each 10 ms frame inside the
speech is raised by a gain that depends on how far it lies under the line's loudest frame:
loud frames keep their level, faint ones rise (a fainter one never above a louder one), and
silence stays as it is: a frame 60 dB or more under the loudest gets nothing, one 55 dB under
comes out still under the dither's noise. The gain glides sample by sample."""
import numpy

import speech_span

# (level of a frame in dB under the loudest, its gain in dB): between these points the gain
# runs in a line; louder than the first and fainter than the last there is none. An f or θ
# at -40...-47 comes out near -32, over the 8-bit file's hiss.
LIFT = [(-30, 0), (-46, 14), (-52, 14), (-speech_span.SILENT_DB, 0)]  # silence gets none


def gain_db(levels):
    """The gain of frames at these levels (dB under the loudest)."""
    under, gain = zip(*reversed(LIFT))
    return numpy.interp(levels, under, gain, left=0, right=0)


def lifted(samples, rate):
    """The samples with their faint sounds raised, inside the speech's span only: its first
    and last frames and all outside keep their level, so the speech begins and ends where it did."""
    levels, size = speech_span.frame_levels(samples, rate)
    found = speech_span.span(samples, rate)
    if found is None:
        return samples
    first, last = found[0] // size, found[1] // size - 1
    inner = numpy.arange(first + 1, last)
    gains = numpy.zeros(len(levels))
    gains[inner] = gain_db(levels[inner] - levels.max())
    # the gain at a frame's middle, and at each edge the lesser of its two frames': a loud
    # frame keeps its level to its edges, a faint one rises and falls within itself
    edges = numpy.minimum(gains[:-1], gains[1:])
    at = numpy.concatenate([numpy.arange(len(gains)) * size + size / 2,
                            numpy.arange(1, len(gains)) * size - 0.5])
    order = numpy.argsort(at)
    curve = numpy.interp(numpy.arange(len(samples)), at[order],
                         numpy.concatenate([gains, edges])[order])
    return samples * 10 ** (curve / 20)
