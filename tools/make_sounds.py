#!/usr/bin/python3
"""Makes the game's recordings: assets/sounds/SOUND0.wav ... SOUND27.wav (there is no SOUND24),
and the spoken ones again in each other language, in assets/sounds/<language>/.

Speech comes from SVOX Pico (pico2wave, Debian's libttspico-utils), a little slower and
higher than its own voice, for small children; the effects from sox. sox delivers raw
samples; this script writes the RIFF WAVE images around them itself, so that every file has
exactly the chunk layout and data length the game expects, in every language. Pico says the
same text the same way every time, and sox is seeded (sox -R), so rerunning the script
reproduces the same bytes.

Run from anywhere: /usr/bin/python3 tools/make_sounds.py
"""
import os
import struct
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "assets", "sounds")

LEAD_IN = 0.05  # seconds of quiet before the voice starts, where the length allows it


class Voice:
    """One of Pico's voices, a little slower and a little higher than it speaks by itself,
    for small children (100 is Pico's own speed and pitch)."""

    def __init__(self, locale, speed, pitch):
        self.locale, self.speed, self.pitch = locale, speed, pitch

    def markup(self, text):
        return f'<speed level="{self.speed}"><pitch level="{self.pitch}">{text}</pitch></speed>'


# What the voice says in each language, by sound name: the sixteen prompts ask for their
# number; SOUND17 says goodbye; SOUND18, SOUND22 and SOUND25 answer a wrong click (SOUND18
# at the third miss); SOUND19 and SOUND20 end a game with a high or a low score.
GERMAN = {
    "SOUND0": "Wo ist denn die Null?",
    "SOUND1": "Zeig mir die Eins! Wo ist die Eins?",
    "SOUND2": "Die Zwei! Wo ist die Zwei?",
    "SOUND3": "Finde die Drei!",
    "SOUND4": "Wo ist denn die Vier?",
    "SOUND5": "Klick mal auf die Fünf!",
    "SOUND6": "Finde die Sechs!",
    "SOUND7": "Wo ist die Sieben?",
    "SOUND8": "Finde die Acht!",
    "SOUND9": "Wo ist die Neun?",
    "SOUND10": "Finde die Zehn!",
    "SOUND11": "Wo ist die Elf?",
    "SOUND12": "Wo ist denn die Zwölf?",
    "SOUND13": "Zeig mir die Dreizehn!",
    "SOUND14": "Finde die Vierzehn!",
    "SOUND15": "Wo ist die Fünfzehn?",
    "SOUND17": "Tschüss, bis bald! Auf Wiedersehen!",
    "SOUND18": "Versuch es nochmal.",
    "SOUND19": "Super gemacht! Das hast du ganz toll gemacht!",
    "SOUND20": "Gut, übe weiter!",
    "SOUND22": "Die nicht!",
    "SOUND25": "Nein, die nicht.",
}

ENGLISH = {
    "SOUND0": "Where is number zero?",
    "SOUND1": "Show me number one! Where is number one?",
    "SOUND2": "Number two! Where is number two?",
    "SOUND3": "Find number three!",
    "SOUND4": "Where is number four?",
    "SOUND5": "Click on number five!",
    "SOUND6": "Find the six!",
    "SOUND7": "Where's the seven?",
    "SOUND8": "Find number eight!",
    "SOUND9": "Where is number nine?",
    "SOUND10": "Find number ten!",
    "SOUND11": "Where's the eleven?",
    "SOUND12": "Where is number twelve?",
    "SOUND13": "Show me number thirteen!",
    "SOUND14": "Find number fourteen!",
    "SOUND15": "Where is number fifteen?",
    "SOUND17": "Goodbye, see you soon!",
    "SOUND18": "Try again.",
    "SOUND19": "Well done! That was brilliant!",
    "SOUND20": "Good, keep trying!",
    "SOUND22": "Not that!",
    "SOUND25": "No, not that one.",
}

FRENCH = {
    "SOUND0": "Où est le zéro ?",
    "SOUND1": "Montre-moi le un ! Où est le un ?",
    "SOUND2": "Le deux ! Où est le deux ?",
    "SOUND3": "Trouve le trois !",
    "SOUND4": "Où est le quatre ?",
    "SOUND5": "Clique sur le cinq !",
    "SOUND6": "Trouve le six !",
    "SOUND7": "Où est le sept ?",
    "SOUND8": "Trouve le huit !",
    "SOUND9": "Où est le neuf ?",
    "SOUND10": "Trouve le dix !",
    "SOUND11": "Où est le onze ?",
    "SOUND12": "Où est donc le douze ?",
    "SOUND13": "Montre-moi le treize !",
    "SOUND14": "Trouve le quatorze !",
    "SOUND15": "Où est le quinze ?",
    "SOUND17": "Au revoir, à bientôt !",
    "SOUND18": "Essaie encore une fois.",
    "SOUND19": "Bravo ! Tu as très bien joué !",
    "SOUND20": "C'est bien, continue !",
    "SOUND22": "Pas celui-là !",
    "SOUND25": "Non, pas celui-là.",
}

SPANISH = {
    "SOUND0": "¿Dónde está el cero?",
    "SOUND1": "¡El uno! ¿Dónde está el uno?",
    "SOUND2": "¡El dos! ¿Dónde está el dos?",
    "SOUND3": "¡Busca el tres!",
    "SOUND4": "¿Dónde está el cuatro?",
    "SOUND5": "¡Haz clic en el cinco!",
    "SOUND6": "¡Busca el seis!",
    "SOUND7": "¡Busca el siete!",
    "SOUND8": "¡Busca el ocho!",
    "SOUND9": "¿Dónde está el nueve?",
    "SOUND10": "¡Busca el diez!",
    "SOUND11": "¡Busca el once!",
    "SOUND12": "¿Dónde está el doce?",
    "SOUND13": "¡Enséñame el trece!",
    "SOUND14": "¡Busca el catorce!",
    "SOUND15": "¿Dónde está el quince?",
    "SOUND17": "¡Adiós, hasta pronto!",
    "SOUND18": "Inténtalo otra vez.",
    "SOUND19": "¡Muy bien! ¡Lo has hecho genial!",
    "SOUND20": "¡Bien, sigue así!",
    "SOUND22": "¡Ese no!",
    "SOUND25": "No, ese no.",
}

ITALIAN = {
    "SOUND0": "Dov'è lo zero?",
    "SOUND1": "Fammi vedere l'uno! Dov'è l'uno?",
    "SOUND2": "Il due! Dov'è il due?",
    "SOUND3": "Trova il tre!",
    "SOUND4": "Dov'è il quattro?",
    "SOUND5": "Clicca sul cinque!",
    "SOUND6": "Trova il sei!",
    "SOUND7": "Dov'è il sette?",
    "SOUND8": "Trova l'otto!",
    "SOUND9": "Dov'è il nove?",
    "SOUND10": "Trova il dieci!",
    "SOUND11": "Dov'è l'undici?",
    "SOUND12": "Dov'è il dodici?",
    "SOUND13": "Fammi vedere il tredici!",
    "SOUND14": "Trova il quattordici!",
    "SOUND15": "Dov'è il quindici?",
    "SOUND17": "Ciao, a presto! Arrivederci!",
    "SOUND18": "Prova ancora una volta.",
    "SOUND19": "Evviva! Hai fatto proprio un bel lavoro!",
    "SOUND20": "Bene, continua!",
    "SOUND22": "Quello no!",
    "SOUND25": "No, non quello.",
}

# German is the game's own language: its files lie in assets/sounds/ itself, beside the
# effects; every other language has the spoken sounds alone, in a folder of its own.
# The French voice speaks much faster by itself than the others, so it is slowed more.
LANGUAGES = [
    ("de", Voice("de-DE", speed=90, pitch=110), GERMAN),
    ("en", Voice("en-GB", speed=90, pitch=110), ENGLISH),
    ("fr", Voice("fr-FR", speed=75, pitch=110), FRENCH),
    ("es", Voice("es-ES", speed=90, pitch=110), SPANISH),
    ("it", Voice("it-IT", speed=90, pitch=110), ITALIAN),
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

def speech(tmp, voice, text, fmt, data_bytes):
    wav = os.path.join(tmp, "voice.wav")  # pico2wave wants the name to end in .wav
    subprocess.run(["pico2wave", "-l", voice.locale, "-w", wav, voice.markup(escape(text))],
                   check=True)
    samples = sox(wav, *fmt.sox_raw(), "-",
                  "highpass", "80",
                  # trim the quiet at both ends, with a short fade so nothing clicks
                  "silence", "1", "0.01", "1%", "fade", "q", "0.005", "reverse",
                  "silence", "1", "0.01", "1%", "fade", "q", "0.02", "reverse",
                  "gain", "-n", "-1")
    slack = data_bytes - len(samples)
    if slack < 0:
        sys.exit(f"'{text}' is {len(samples)} bytes, longer than its {data_bytes}: "
                 "shorten the words")
    lead = min(slack // fmt.frame_bytes, int(LEAD_IN * fmt.rate)) * fmt.frame_bytes
    return fmt.silence * lead + samples + fmt.silence * (slack - lead)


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


def main():
    with tempfile.TemporaryDirectory() as tmp:
        for lang, voice, lines in LANGUAGES:
            if set(lines) != SPOKEN_NAMES:
                sys.exit(f"{lang}: lines for {sorted(set(lines) ^ SPOKEN_NAMES)} do not match "
                         "the spoken sounds")
            out_dir = OUT_DIR if lang == "de" else os.path.join(OUT_DIR, lang)
            os.makedirs(out_dir, exist_ok=True)
            for name, fmt, data_bytes, layout, make in CATALOGUE:
                if make is SPOKEN:
                    data = speech(tmp, voice, lines[name], fmt, data_bytes)
                elif lang == "de":
                    data = make(tmp, fmt, data_bytes)
                else:
                    continue  # effects are the same in every language: the German files
                assert len(data) == data_bytes, name
                with open(os.path.join(out_dir, name + ".wav"), "wb") as f:
                    f.write(layout(fmt, data))
                print(f"{lang} {name}: {fmt.rate} Hz, {fmt.bits} bits, {fmt.channels} ch, "
                      f"{data_bytes / (fmt.rate * fmt.frame_bytes):.2f} s")


if __name__ == "__main__":
    main()
