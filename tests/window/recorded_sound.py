#!/usr/bin/python3
"""The game's own recordings found in what a sound server played: the tests' ear.

A recording is heard where most of its first pieces are found, each about where it belongs,
by normalised correlation at a quarter of CD rate, where the built-in recordings have sound.
"""
import os
import struct

import numpy as np

RATE = 44100  # what the tests record: raw signed 16-bit stereo


def read_wave(path):
    """Samples (floats, mono) and rate of a built-in recording; walks the RIFF chunks."""
    data = open(path, "rb").read()
    at, fmt, samples = 12, None, None
    while at + 8 <= len(data):
        kind, size = data[at:at + 4], struct.unpack("<I", data[at + 4:at + 8])[0]
        body = data[at + 8:at + 8 + size]
        if kind == b"fmt ":
            fmt = struct.unpack("<HHIIHH", body[:16])
        elif kind == b"data":
            samples = body
            break
        at += 8 + size + (size & 1)
    _, channels, rate, _, _, bits = fmt
    if bits == 8:
        x = (np.frombuffer(samples, np.uint8).astype(np.float64) - 128) / 128
    else:
        x = np.frombuffer(samples[:len(samples) // 2 * 2], "<i2").astype(np.float64) / 32768
    x = x[:len(x) // channels * channels].reshape(-1, channels).mean(axis=1)
    return x, rate


RATE_COMPARED = 11025  # the recordings' own rate: compare below its half, where they have sound


def resample(x, rate_from, rate_to):
    """Band-limited resampling by the Fourier transform (short signals only)."""
    n = int(round(len(x) * rate_to / rate_from))
    spectrum = np.fft.rfft(x)
    keep = min(len(spectrum), n // 2 + 1)
    out = np.zeros(n // 2 + 1, complex)
    out[:keep] = spectrum[:keep]
    return np.fft.irfft(out, n) * n / len(x)


def template(assets, name, seconds):
    """The beginning of a recording: what is heard before anything cuts it off."""
    x, rate = read_wave(os.path.join(assets, "sounds", name + ".wav"))
    return resample(x, rate, RATE_COMPARED)[:int(seconds * RATE_COMPARED)]


def correlation(recording, tpl, start, end):
    """Normalised correlation of `tpl` at every place from start to end in the recording."""
    seg = recording[max(start, 0):min(end + len(tpl), len(recording))]
    if len(seg) < len(tpl):
        return np.zeros(1)
    n = 1 << int(np.ceil(np.log2(len(seg) + len(tpl))))
    corr = np.fft.irfft(np.fft.rfft(seg, n) * np.conj(np.fft.rfft(tpl, n)), n)[:len(seg) - len(tpl) + 1]
    energy = np.cumsum(np.concatenate([[0.0], seg ** 2]))
    local = np.sqrt(np.maximum(energy[len(tpl):] - energy[:-len(tpl)], 1e-12))
    return corr / (local * np.linalg.norm(tpl) + 1e-12)


PIECE = 0.15      # seconds a piece of a recording is matched on its own
SLACK = 0.15      # how far the pieces of one sound may drift apart: a stall or a skip of the output
THRESHOLD = 0.7


def find_sound(recording, assets, name, seconds, start, end):
    """Where the first `seconds` of a recording are first heard from `start` on: the
    earliest place where most of its pieces are found, each about where it belongs (a
    loaded machine's sound output may stall or skip a little). None, with the best
    correlation of its first piece, where it is not heard."""
    return find_template(recording, template(assets, name, seconds), start, end)


def find_template(recording, tpl, start, end):
    """find_sound for any sound, given at the compared rate."""
    step = int(PIECE * RATE_COMPARED)
    pieces = [tpl[i:i + step] for i in range(0, max(len(tpl) - step // 2, 1), step)]
    need = len(pieces) - len(pieces) // 3
    votes = []  # (where the sound would begin, the piece saying so)
    for i, piece in enumerate(pieces):
        ncc = correlation(recording, piece, start + i * step, end + i * step)
        votes += [(start + int(k), i) for k in np.flatnonzero(ncc >= THRESHOLD)]
    votes.sort()
    slack = int(SLACK * RATE_COMPARED)
    for j, (begin, _) in enumerate(votes):
        near = set()
        for b, i in votes[j:]:
            if b > begin + slack:
                break
            near.add(i)
        if len(near) >= need:
            return begin, begin + len(tpl)
    return None, float(correlation(recording, pieces[0], start, end).max())


def heard(recording):
    """A raw recording at the compared rate, resampled a minute at a time."""
    raw = np.fromfile(recording, "<i2").astype(np.float64) / 32768
    raw = raw[:len(raw) // 2 * 2].reshape(-1, 2).mean(axis=1)
    minute = 60 * RATE
    return np.concatenate([resample(raw[i:i + minute], RATE, RATE_COMPARED) for i in range(0, len(raw), minute)])


if __name__ == "__main__":
    # recorded_sound.py RECORDING ASSETS NAME SECONDS: where the first SECONDS of that
    # recording are heard in RECORDING; status 1 where they are not.
    import sys
    path, assets, name, seconds = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])
    recording = heard(path)
    found, end = find_sound(recording, assets, name, seconds, 0, len(recording))
    if found is None:
        sys.exit(f"{name} not heard (best correlation {end:.2f})")
    print(f"{name} heard at {found / RATE_COMPARED:.2f} s")
