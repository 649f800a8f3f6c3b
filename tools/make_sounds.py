#!/usr/bin/python3
"""Makes the game's recordings: assets/sounds/SOUND0.wav ... SOUND27.wav (there is no SOUND24),
and the spoken ones again in each other language, in assets/sounds/<language>/.

Speech comes from SVOX Pico (pico2wave, Debian's libttspico-utils), higher than its own
voice and at a pace a small child follows; the effects from sox. Each line is band-limited
to its file's rate, its faint sounds are raised over the 8-bit file's noise, and it is cut
where its sound is measured to end, so that no word loses its last consonant; the table
assets/sounds/speech-spans.tsv records where the speech lies in each file, for the test
that keeps it so. sox delivers raw samples; this script writes the
RIFF WAVE images around them itself, so that every file has exactly the chunk layout and
data length the game expects, in every language. Pico says the same text the same way
every time, and sox is seeded (sox -R), so rerunning the script reproduces the same bytes.

Run from anywhere: /usr/bin/python3 tools/make_sounds.py
"""
import os
import struct
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

import numpy

import faint_sounds
import speech_span

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "assets", "sounds")
SPANS = os.path.join(OUT_DIR, "speech-spans.tsv")
SPANS_HEADER = ("# Where Pico's speech lies in each spoken file, as it said the line: language, sound,\n"
                "# first sample and end sample of its 10 ms frames within 35 dB of the loudest.\n"
                "# Written by tools/make_sounds.py; tests/media/speech_ends_test.py holds the files to it.\n")

LEAD_IN = 0.05  # seconds of quiet before the voice starts, where the length allows it
FADE_IN = 0.01  # seconds of the voice's own quiet kept before its first sound, faded in
FADE_OUT = 0.02  # and after its last, faded out
END_QUIET = 0.04  # seconds of quiet at least after the last sound: 30 ms, and a frame of leeway
# Plain triangular dither: it keeps a faint consonant audible under the 8-bit steps. sox's
# noise shaping at 11,025 Hz frees 2-5 kHz but raises the whole noise 6 dB (14 dB below
# 500 Hz), to within 35 dB of the loudest speech: a hiss in every pause.
DITHER = ["dither"]


class Voice:
    """One of Pico's voices, slower and a little higher than it speaks by itself, for small
    children (100 is Pico's own speed and pitch)."""

    def __init__(self, locale, speed, pitch):
        self.locale, self.speed, self.pitch = locale, speed, pitch

    def markup(self, text, speed=None):
        said = escape(text).replace(" | ", '<break time="0ms"/> ')
        return (f'<speed level="{speed or self.speed}"><pitch level="{self.pitch}">{said}'
                '</pitch></speed>')


# What the voice says in each language, by sound name, with the syllables a listener counts
# in it, from assets/texts/spoken-lines.tsv (the table the game shows an adult who records a
# voice of their own). Each line is spoken at the speed that gives it a child's pace (see PACE);
# a line other than a prompt that cannot fit its file at that pace carries the speed it fits at.
LINES = os.path.join(ROOT, "assets", "texts", "spoken-lines.tsv")


def spoken_lines(path=LINES):
    """The table's lines by language, each a dict of sound name to (words, syllables) or
    (words, syllables, speed)."""
    lines = {}
    with open(path, encoding="utf-8") as table:
        rows = [row.rstrip("\n").split("\t") for row in table if not row.startswith("#")]
    for lang, name, words, syllables, *speed in rows[1:]:
        own = (int(speed[0]),) if speed and speed[0] else ()
        lines.setdefault(lang, {})[name] = (words, int(syllables), *own)
    return lines


SPOKEN_LINES = spoken_lines()

# German is the game's own language: its files lie in assets/sounds/ itself, beside the
# effects; every other language has the spoken sounds alone, in a folder of its own.
# The French voice speaks much faster by itself than the others, so it is slowed more.
LANGUAGES = [
    ("de", Voice("de-DE", speed=98, pitch=110), SPOKEN_LINES["de"]),
    ("en", Voice("en-GB", speed=90, pitch=110), SPOKEN_LINES["en"]),
    ("fr", Voice("fr-FR", speed=65, pitch=110), SPOKEN_LINES["fr"]),
    ("es", Voice("es-ES", speed=86, pitch=110), SPOKEN_LINES["es"]),
    ("it", Voice("it-IT", speed=90, pitch=110), SPOKEN_LINES["it"]),
]


class Format:
    def __init__(self, rate, bits=8, channels=1):
        self.rate, self.bits, self.channels = rate, bits, channels

    @property
    def frame_bytes(self):
        return self.bits // 8 * self.channels

    @property
    def silence(self):
        return b"\x80" if self.bits == 8 else b"\x00"

    def sox_raw(self):
        encoding = "unsigned-integer" if self.bits == 8 else "signed-integer"
        return ["-t", "raw", "-r", str(self.rate), "-e", encoding, "-b", str(self.bits),
                "-c", str(self.channels), "-L"]


def sox(*args, input=None):
    return subprocess.run(["sox", "-R", "-V1", *args], input=input, check=True,
                          stdout=subprocess.PIPE).stdout


# ---- samples ---------------------------------------------------------------------------

def pico_says(tmp, speaker, text, rate, speed=None):
    """What Pico says, band-limited to the rate, as floats in -1 ... 1."""
    wav = os.path.join(tmp, "voice.wav")  # pico2wave wants the name to end in .wav
    subprocess.run(["pico2wave", "-l", speaker.locale, "-w", wav, speaker.markup(text, speed)],
                   check=True)
    return numpy.frombuffer(sox(wav, "-t", "f32", "-c", "1", "-", "highpass", "80",
                                "rate", "-v", str(rate)), dtype=numpy.float32)


def fade(n, rising):
    """A half-cosine from quiet to full (or back) over n samples."""
    ramp = 0.5 - 0.5 * numpy.cos(numpy.pi * (numpy.arange(n) + 1) / n)
    return ramp if rising else ramp[::-1]


def paced_speed(tmp, speaker, text, syllables, aim):
    """The speed at which the line's syllables come nearest `aim` a second, the pauses
    between its phrases aside, and the pace it gives there. Pico's pauses grow and shrink
    by steps with the speed, so the pace does too: a few steps toward the aim, then the
    nearest speed around."""
    def pace(speed):
        said = pico_says(tmp, speaker, text, MONO_11K.rate, speed)
        return syllables / speech_span.speaking_seconds(said, MONO_11K.rate)

    speed = speaker.speed
    for _ in range(3):
        speed = round(speed * aim / pace(speed))
    paces = {s: pace(s) for s in range(speed - SPEED_SEARCH, speed + SPEED_SEARCH + 1)}
    best = min(paces, key=lambda s: (abs(paces[s] - aim), s))
    return best, paces[best]


def speech(tmp, speaker, text, fmt, data_bytes, speed=None):
    """The line as the file holds it, and where its speech lies in the file (in samples).

    The voice is cut where its sound ends, measured, never at a loudness: a final consonant
    lies far under the vowel before it. The fades lie in the quiet before and after."""
    rate = fmt.rate
    said = pico_says(tmp, speaker, text, rate, speed)
    first, last = speech_span.extent(said, rate)
    begin = max(0, first - round(FADE_IN * rate))
    end = min(len(said), last + round(FADE_OUT * rate))
    kept = faint_sounds.lifted(said.astype(numpy.float64), rate)[begin:end]
    kept[:first - begin] *= fade(first - begin, rising=True)
    kept[last - begin:] *= fade(end - last, rising=False)
    kept *= 10 ** (-1 / 20) / numpy.abs(kept).max()
    samples = sox("-t", "f32", "-r", str(rate), "-c", "1", "-", *fmt.sox_raw(), "-",
                  *DITHER, input=kept.astype(numpy.float32).tobytes())

    frames = data_bytes // fmt.frame_bytes
    kept_frames = len(samples) // fmt.frame_bytes
    slack = frames - kept_frames - round(END_QUIET * rate) + (end - last)
    if slack < 0:
        raise TooLong(f"'{text}' needs {-slack / rate:.2f} s more than its {frames / rate:.2f} s: "
                      "shorten the words")
    lead = min(slack, round(LEAD_IN * rate))
    # the file's 10 ms frames on those the speech was measured in, where the length allows
    frame = round(speech_span.FRAME_SECONDS * rate)
    aligned = lead - (lead - begin) % frame
    lead = aligned if aligned >= 0 else aligned + frame if aligned + frame <= slack else lead
    heard = speech_span.span(said, rate)
    where = (lead + heard[0] - begin, lead + heard[1] - begin)
    pad = frames - lead - kept_frames
    quiet = fmt.silence * fmt.frame_bytes
    return quiet * lead + samples + quiet * pad, where


class TooLong(Exception):
    pass


def fit(samples, fmt, data_bytes):
    """Cuts or pads an effect to its exact length in whole frames of silence."""
    samples = samples[:data_bytes]
    return samples + fmt.silence * (data_bytes - len(samples))


def click(tmp, fmt, data_bytes):
    return fit(sox("-n", *fmt.sox_raw(), "-", "synth", "0.012", "sine", "1500",
                   "fade", "h", "0", "0.012", "0.011", "gain", "-n", "-1"), fmt, data_bytes)


def blip(tmp, fmt, data_bytes):
    return fit(sox("-n", *fmt.sox_raw(), "-", "synth", "0.09", "sine", "660", "sine", "mix", "990",
                   "fade", "q", "0.01", "0.09", "0.06", "gain", "-n", "-8"), fmt, data_bytes)


def ding(tmp, fmt, data_bytes):
    return fit(sox("-n", *fmt.sox_raw(), "-", "synth", "0.1", "sine", "1760", "synth", "0.1",
                   "sine", "mix", "2637", "fade", "l", "0.002", "0.1", "0.095", "gain", "-n", "-1"),
               fmt, data_bytes)


def swoosh(tmp, fmt, data_bytes):
    sides = []
    for name, fades in (("left", ("0.25", "1.06", "0.6")), ("right", ("0.6", "1.06", "0.25"))):
        path = os.path.join(tmp, name + ".wav")
        sox("-n", "-r", str(fmt.rate), "-c", "1", path, "synth", "1.06", "pinknoise",
            "sinc", "400-3500", "fade", "q", *fades)
        sides.append(path)
    return fit(sox("-M", *sides, *fmt.sox_raw(), "-", "highpass", "200", "gain", "-n", "-2"),
               fmt, data_bytes)


JINGLE_NOTES = ["C4", "E4", "G4", "C5", "G4", "E4", "F4", "A4", "C5", "A4", "G4", "E4", "D4", "G4"]


def jingle(tmp, fmt, data_bytes):
    parts = []
    for i, note in enumerate(JINGLE_NOTES):
        path = os.path.join(tmp, f"note{i:02}.wav")
        sox("-n", "-r", "44100", "-c", "1", path, "synth", "0.25", "pluck", note, "gain", "-6")
        parts.append(path)
    chord = os.path.join(tmp, "chord.wav")
    sox("-n", "-r", "44100", "-c", "1", chord, "synth", "1.6", "pluck", "C4", "pluck", "E4",
        "pluck", "G4", "pluck", "C5", "fade", "q", "0", "1.6", "0.8", "gain", "-6")
    parts.append(chord)
    return fit(sox(*parts, *fmt.sox_raw(), "-", "reverb", "20", "fade", "q", "0", "5.25", "0.4",
                   "gain", "-n", "-1"), fmt, data_bytes)


# ---- file layouts ----------------------------------------------------------------------

def chunk(tag, payload):
    """One chunk; an odd payload is followed by its pad byte."""
    return tag + struct.pack("<I", len(payload)) + payload + b"\0" * (len(payload) & 1)


def fmt_chunk(fmt, extended=False):
    block = fmt.frame_bytes
    payload = struct.pack("<HHIIHH", 1, fmt.channels, fmt.rate, fmt.rate * block, block, fmt.bits)
    if extended:
        payload += struct.pack("<H", 0)  # cbSize: nothing follows
    return chunk(b"fmt ", payload)


def riff(*chunks):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def plain(fmt, data):
    return riff(fmt_chunk(fmt), chunk(b"data", data))


def with_editor_chunks(fmt, data):
    """The sound editor's own chunks follow the samples; they hold nothing here."""
    return riff(fmt_chunk(fmt), chunk(b"data", data), chunk(b"alia", bytes(34)),
                chunk(b"mark", bytes(66)))


def with_info_list(fmt, data):
    info = b"INFO" + chunk(b"ISFT", b"Kwendo sound tools\0")
    return riff(fmt_chunk(fmt), chunk(b"data", data), chunk(b"LIST", info))


def with_fact(fmt, data):
    frames = len(data) // fmt.frame_bytes
    return riff(fmt_chunk(fmt, extended=True), chunk(b"fact", struct.pack("<I", frames)),
                chunk(b"data", data))


def with_stray_header(fmt, data):
    """A copy of the header lies after the form; it is not part of the sound."""
    image = plain(fmt, data)
    return image + image[:44]


# ---- the set ---------------------------------------------------------------------------

MONO_11K = Format(11025)
SPOKEN = None  # in place of an effect: the language's line for that name

PROMPT_BYTES = [22016, 35776, 33024, 18208, 24804, 26144, 12496, 13944,
                17646, 18392, 18620, 14280, 23594, 26724, 19482, 20604]

# Every sound by name: its format, the bytes of its samples, its file layout, what makes it.
CATALOGUE = [(f"SOUND{n}", MONO_11K, size, with_editor_chunks, SPOKEN)
             for n, size in enumerate(PROMPT_BYTES)] + [
    ("SOUND16", MONO_11K, 2137, plain, click),
    ("SOUND17", MONO_11K, 34560, plain, SPOKEN),
    ("SOUND18", MONO_11K, 19456, plain, SPOKEN),
    ("SOUND19", MONO_11K, 43904, plain, SPOKEN),
    ("SOUND20", MONO_11K, 20230, plain, SPOKEN),
    ("SOUND21", MONO_11K, 1558, plain, blip),
    ("SOUND22", Format(11000), 7636, with_stray_header, SPOKEN),
    ("SOUND23", Format(8000), 42028, plain, jingle),
    ("SOUND25", Format(44100, bits=16), 159880, with_info_list, SPOKEN),
    ("SOUND26", Format(11025, channels=2), 23464, plain, swoosh),
    ("SOUND27", Format(22050), 2205, with_fact, ding),
]
SPOKEN_NAMES = {name for name, _, _, _, make in CATALOGUE if make is SPOKEN}
PROMPT_NAMES = {f"SOUND{n}" for n in range(16)}
# Syllables a second in each line, the pauses between its phrases aside: a pace a small
# child follows, which every prompt keeps. A line is spoken at the pace aimed at, or faster
# within the range where its file is too short for that.
PACE = (3.5, 4.0)
PACE_AIMS = (3.75, 3.95)
SPEED_SEARCH = 6  # how far around the speed the steps toward the aim reached to look


def pace(lang, paces):
    """The language's pace; a fault for each prompt that a child could not follow."""
    prompts = [p for name, p, _ in paces if name in PROMPT_NAMES]
    others = [p for name, p, _ in paces if name not in PROMPT_NAMES]
    speeds = [speed for name, _, speed in paces]
    print(f"{lang}: prompts at {min(prompts):.2f} to {max(prompts):.2f} syllables a second, "
          f"{sum(prompts) / len(prompts):.2f} on average; the other lines at {min(others):.2f} "
          f"to {max(others):.2f}; speeds {min(speeds)} to {max(speeds)}")
    return [f"{lang} {name}: {p:.2f} syllables a second, not {PACE[0]}-{PACE[1]}"
            for name, p, _ in paces if name in PROMPT_NAMES and not PACE[0] <= p <= PACE[1]]


def spoken(tmp, speaker, name, line, fmt, data_bytes):
    """The line's file data, where its speech lies, its pace and its speed: at the first
    pace aimed at that fits its file, or for a line other than a prompt that fits at none,
    at the speed it carries."""
    text, syllables, *own_speed = line
    for aim in PACE_AIMS:
        speed, paced = paced_speed(tmp, speaker, text, syllables, aim)
        try:
            return (*speech(tmp, speaker, text, fmt, data_bytes, speed), paced, speed)
        except TooLong as fault:
            too_long = fault
    if name in PROMPT_NAMES or not own_speed:
        raise too_long
    said = pico_says(tmp, speaker, text, fmt.rate, own_speed[0])
    paced = syllables / speech_span.speaking_seconds(said, fmt.rate)
    return (*speech(tmp, speaker, text, fmt, data_bytes, own_speed[0]), paced, own_speed[0])


def make_language(tmp, lang, speaker, lines):
    """Every file of the language by path, with its table rows, or the faults found."""
    if set(lines) != SPOKEN_NAMES:
        return {}, [], [f"{lang}: lines for {sorted(set(lines) ^ SPOKEN_NAMES)} do not match "
                        "the spoken sounds"]
    out_dir = OUT_DIR if lang == "de" else os.path.join(OUT_DIR, lang)
    files, spans, paces, faults = {}, [], [], []
    for name, fmt, data_bytes, layout, make in CATALOGUE:
        if make is SPOKEN:
            try:
                data, (first, end), paced, speed = spoken(tmp, speaker, name, lines[name], fmt,
                                                          data_bytes)
            except TooLong as fault:
                faults.append(f"{lang} {name}: {fault}")
                continue
            spans.append(f"{lang}\t{name}\t{first}\t{end}\n")
            paces.append((name, paced, speed))
            said = (f", speech {first / fmt.rate:.3f}-{end / fmt.rate:.3f} s, speed {speed}, "
                    f"{paced:.2f} syllables a second")
        elif lang == "de":
            data, said = make(tmp, fmt, data_bytes), ""
        else:
            continue  # effects are the same in every language: the German files
        assert len(data) == data_bytes, name
        files[os.path.join(out_dir, name + ".wav")] = layout(fmt, data)
        print(f"{lang} {name}: {fmt.rate} Hz, {fmt.bits} bits, {fmt.channels} ch, "
              f"{data_bytes / (fmt.rate * fmt.frame_bytes):.2f} s{said}")
    return files, spans, faults + pace(lang, paces)


def main():
    files, spans, faults = {}, [], []
    with tempfile.TemporaryDirectory() as tmp:
        for lang, speaker, lines in LANGUAGES:
            made = make_language(tmp, lang, speaker, lines)
            files.update(made[0])
            spans += made[1]
            faults += made[2]
    if faults:
        sys.exit("\n".join(faults))
    for path, image in files.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(image)
    with open(SPANS, "w") as f:
        f.write(SPANS_HEADER + "".join(spans))


if __name__ == "__main__":
    main()
