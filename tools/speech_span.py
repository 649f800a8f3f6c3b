"""Where speech lies in a sound: its 10 ms frames measured against the loudest one.

Shared by tools/make_sounds.py, which measures the voice as Pico gave it, and by the test that
measures the committed recordings the same way.
"""
import numpy

FRAME_SECONDS = 0.01
SPAN_DB = 35      # a frame this close to the loudest is speech
QUIET_DB = 45     # a frame further below the loudest than this is quiet


def frame_levels(samples, rate, noise=0.0):
    """The level of each whole 10 ms frame in dB (power), for samples in -1 ... 1, less the
    power of a steady noise that was added to them (a dithered file's)."""
    size = round(rate * FRAME_SECONDS)
    count = len(samples) // size
    frames = numpy.asarray(samples[:count * size], dtype=numpy.float64).reshape(count, size)
    power = numpy.mean(frames * frames, axis=1) - noise
    return 10 * numpy.log10(numpy.maximum(power, 1e-20)), size


def span(samples, rate, within_db=SPAN_DB, noise=0.0):
    """The first and the last sample (exclusive) of the frames within within_db of the
    loudest, or None for a sound without any."""
    levels, size = frame_levels(samples, rate, noise)
    if len(levels) == 0:
        return None
    loud = numpy.flatnonzero(levels >= levels.max() - within_db)
    return int(loud[0]) * size, (int(loud[-1]) + 1) * size


BRIDGE_SECONDS = 0.1  # a stop's closure: quiet this short inside a word does not end it


def extent(samples, rate):
    """Where the sound of the speech begins and ends: the span, widened to the fainter frames
    (within QUIET_DB) that lie next to it or past a gap no longer than a stop's closure. A
    lone noise further off, such as a voice's click long after its last word, is no speech."""
    levels, size = frame_levels(samples, rate)
    core = span(samples, rate)
    if core is None:
        return None
    sounding = levels >= levels.max() - QUIET_DB
    bridge = round(BRIDGE_SECONDS / FRAME_SECONDS)

    def widen(edge, step):
        i, gap = edge, 0
        while 0 <= i + step < len(levels) and gap < bridge:
            i += step
            if sounding[i]:
                edge, gap = i, 0
            else:
                gap += 1
        return edge

    return widen(core[0] // size, -1) * size, (widen(core[1] // size - 1, 1) + 1) * size


PAUSE_SECONDS = 0.15  # quiet this long inside a line is a pause between its phrases,
SILENT_DB = 60  # if it falls this far below the loudest,
SILENT_SECONDS = 0.05  # for this long at least


def speaking_seconds(samples, rate):
    """How long the speech lasts without the pauses between its phrases: the time its
    syllables are spoken in. A pause is quiet that falls silent: a drawn-out f, s or θ lies
    40-53 dB under the vowels all through, while the voice's pauses go down to 60 dB and more
    under them (a comma's pause may begin with a low murmur)."""
    levels, size = frame_levels(samples, rate)
    first, end = span(samples, rate)
    inside = levels[first // size:end // size] - levels.max()
    pause = round(PAUSE_SECONDS / FRAME_SECONDS)
    silent_enough = round(SILENT_SECONDS / FRAME_SECONDS)
    paused, run, silent = 0, 0, 0
    for level in list(inside) + [0.0]:
        if level < -QUIET_DB:
            run += 1
            silent += level < -SILENT_DB
        else:
            paused += run if run >= pause and silent >= silent_enough else 0
            run, silent = 0, 0
    return (end - first) / rate - paused * size / rate
