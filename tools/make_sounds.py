#!/usr/bin/python3
"""Makes the game's recordings: assets/sounds/SOUND0.wav ... SOUND27.wav (there is no SOUND24).

Speech comes from espeak-ng (German, a bright and slow voice for small children), effects
from sox. sox delivers raw samples; this script writes the RIFF WAVE images around them
itself, so that every file has exactly the chunk layout and data length the game expects.
Everything is seeded (sox -R), so rerunning the script reproduces the same bytes.

Run from anywhere: /usr/bin/python3 tools/make_sounds.py
"""
import os
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "assets", "sounds")

VOICE = ["-v", "de+f3", "-s", "120", "-p", "60"]
LEAD_IN = 0.05  # seconds of quiet before the voice starts, where the length allows it

# Question prompts: number -> what the voice says, data bytes of the recording.
PROMPTS = [
    ("Wo ist denn die Null?", 22016),
    ("Zeig mir die Eins! Wo ist die Eins?", 35776),
    ("Die Zwei! Wo ist die Zwei?", 33024),
    ("Finde die Drei!", 18208),
    ("Wo ist denn die Vier?", 24804),
    ("Klick mal auf die Fünf!", 26144),
    ("Finde die Sechs!", 12496),
    ("Wo ist die Sieben?", 13944),
    ("Finde die Acht!", 17646),
    ("Wo ist die Neun?", 18392),
    ("Finde die Zehn!", 18620),
    ("Wo ist die Elf?", 14280),
    ("Wo ist denn die Zwölf?", 23594),
    ("Zeig mir die Dreizehn!", 26724),
    ("Finde die Vierzehn!", 19482),
    ("Wo ist die Fünfzehn?", 20604),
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


def sox(*args):
    return subprocess.run(["sox", "-R", "-V1", *args], check=True, stdout=subprocess.PIPE).stdout


# ---- samples ---------------------------------------------------------------------------

def speech(tmp, text, fmt, data_bytes):
    wav = os.path.join(tmp, "voice.wav")
    subprocess.run(["espeak-ng", *VOICE, "-w", wav, text], check=True)
    voice = sox(wav, *fmt.sox_raw(), "-",
                "highpass", "80",
                # trim the quiet at both ends, with a short fade so nothing clicks
                "silence", "1", "0.01", "1%", "fade", "q", "0.005", "reverse",
                "silence", "1", "0.01", "1%", "fade", "q", "0.02", "reverse",
                "gain", "-n", "-1")
    slack = data_bytes - len(voice)
    if slack < 0:
        sys.exit(f"'{text}' is {len(voice)} bytes, longer than its {data_bytes}: shorten the words")
    lead = min(slack // fmt.frame_bytes, int(LEAD_IN * fmt.rate)) * fmt.frame_bytes
    return fmt.silence * lead + voice + fmt.silence * (slack - lead)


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

def voice(text):
    return lambda tmp, fmt, data_bytes: speech(tmp, text, fmt, data_bytes)


MONO_11K = Format(11025)

SOUNDS = [(f"SOUND{n}", voice(text), MONO_11K, size, with_editor_chunks)
          for n, (text, size) in enumerate(PROMPTS)] + [
    ("SOUND16", click, MONO_11K, 2137, plain),
    ("SOUND17", voice("Tschüss, bis bald! Auf Wiedersehen!"), MONO_11K, 34560, plain),
    ("SOUND18", voice("Versuch es nochmal."), MONO_11K, 19456, plain),
    ("SOUND19", voice("Super gemacht! Das hast du ganz toll gemacht!"), MONO_11K, 43904, plain),
    ("SOUND20", voice("Gut, übe weiter!"), MONO_11K, 20230, plain),
    ("SOUND21", blip, MONO_11K, 1558, plain),
    ("SOUND22", voice("Die nicht!"), Format(11000), 7636, with_stray_header),
    ("SOUND23", jingle, Format(8000), 42028, plain),
    ("SOUND25", voice("Nein, die nicht."), Format(44100, bits=16), 159880, with_info_list),
    ("SOUND26", swoosh, Format(11025, channels=2), 23464, plain),
    ("SOUND27", ding, Format(22050), 2205, with_fact),
]


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, make, fmt, data_bytes, layout in SOUNDS:
            data = make(tmp, fmt, data_bytes)
            assert len(data) == data_bytes, name
            with open(os.path.join(OUT_DIR, name + ".wav"), "wb") as f:
                f.write(layout(fmt, data))
            print(f"{name}: {fmt.rate} Hz, {fmt.bits} bits, {fmt.channels} ch, "
                  f"{data_bytes / (fmt.rate * fmt.frame_bytes):.2f} s")


if __name__ == "__main__":
    main()
