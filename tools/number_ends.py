#!/usr/bin/python3
"""How each number word ends in the game's prompts, beside how Pico ends it by itself at the
end of a plain statement: the level above 2.5 kHz in the word's last 80 ms, in dB under the
loudest 10 ms frame of the line. A released final consonant (the s of "dos", the t of
"sept", the f of "Elf") shows as a level well above that of a word that stops on its vowel.

Needs Pico, like tools/make_sounds.py. Run: /usr/bin/python3 tools/number_ends.py [language...]
"""
import re
import sys
import tempfile

import numpy

import make_sounds
import speech_span

RATE = 11025
HIGH_HZ = 2500
LAST_SECONDS = 0.08
PAUSE_SECONDS = 0.15  # quiet this long after a word ends its phrase; a stop's closure is shorter

# The sixteen number words of each language, and a plain statement that ends on one.
NUMBER_WORDS = {
    "de": ("Null Eins Zwei Drei Vier Fünf Sechs Sieben Acht Neun Zehn Elf Zwölf Dreizehn "
           "Vierzehn Fünfzehn", "Das ist die {}."),
    "en": ("zero one two three four five six seven eight nine ten eleven twelve thirteen "
           "fourteen fifteen", "This is number {}."),
    "fr": ("zéro un deux trois quatre cinq six sept huit neuf dix onze douze treize quatorze "
           "quinze", "C'est le {}."),
    "es": ("cero uno dos tres cuatro cinco seis siete ocho nueve diez once doce trece catorce "
           "quince", "Es el {}."),
    "it": ("zero uno due tre quattro cinque sei sette otto nove dieci undici dodici tredici "
           "quattordici quindici", "È il {}."),
}


def high_levels(samples):
    high = make_sounds.sox("-t", "f32", "-r", str(RATE), "-c", "1", "-", "-t", "f32", "-",
                           "sinc", str(HIGH_HZ), input=samples.astype(numpy.float32).tobytes())
    return numpy.frombuffer(high, dtype=numpy.float32).astype(numpy.float64)


def phrase_ends(samples):
    """The ends of the stretches of sound that a pause (or the line's end) follows."""
    levels, size = speech_span.frame_levels(samples, RATE)
    first, last = speech_span.extent(samples, RATE)
    sounding = levels >= levels.max() - speech_span.QUIET_DB
    sounding[:first // size] = sounding[last // size:] = False  # a click after the line is no word
    pause = round(PAUSE_SECONDS / speech_span.FRAME_SECONDS)
    ends, last_end, quiet = [], None, 0
    for i, on in enumerate(sounding):
        if on:
            last_end, quiet = (i + 1) * size, 0
        elif last_end is not None:
            quiet += 1
            if quiet == pause:
                ends.append(last_end)
    if last_end is not None and quiet < pause:
        ends.append(last_end)
    return ends, levels.max()


def ending(samples, end, loudest):
    """The level above HIGH_HZ in the last LAST_SECONDS before end, under the loudest frame."""
    tail = high_levels(samples)[max(0, end - round(LAST_SECONDS * RATE)):end]
    return 10 * numpy.log10(max(numpy.mean(tail * tail), 1e-20)) - loudest


def words_of(text):
    return re.findall(r"[\w-]+", text.lower())


def number_ending(tmp, speaker, text, word, speed):
    """How the number ends where the line first lets it end a phrase."""
    said = make_sounds.pico_says(tmp, speaker, text, RATE, speed)
    ends, loudest = phrase_ends(said)
    phrases = [words_of(p) for p in re.split(r"[,.!?;]|\|", text) if words_of(p)]
    for phrase, end in zip(phrases, ends):
        if phrase[-1] == word.lower():
            return ending(said, end, loudest)
    return None  # the number never ends a phrase: no sure place to look


def main():
    wanted = sys.argv[1:] or [lang for lang, _, _ in make_sounds.LANGUAGES]
    with tempfile.TemporaryDirectory() as tmp:
        for lang, speaker, lines in make_sounds.LANGUAGES:
            if lang not in wanted:
                continue
            words, statement = NUMBER_WORDS[lang]
            print(f"{lang} ({speaker.locale}, pitch {speaker.pitch})")
            print("| number | alone, phrase-final | in the prompt | prompt | speed |")
            print("|---|---|---|---|---|")
            for n, word in enumerate(words.split()):
                name = f"SOUND{n}"
                fmt, data_bytes = next((f, b) for c, f, b, _, _ in make_sounds.CATALOGUE if c == name)
                *_, speed = make_sounds.spoken(tmp, speaker, name, lines[name], fmt, data_bytes)
                text = lines[name][0]
                ours = number_ending(tmp, speaker, text, word, speed)
                said = make_sounds.pico_says(tmp, speaker, statement.format(word), RATE, speed)
                ends, loudest = phrase_ends(said)
                own = ending(said, ends[-1], loudest)
                shown = "?" if ours is None else f"{ours:.0f} dB"
                print(f"| {word} | {own:.0f} dB | {shown} | {text.replace('|', '/')} | {speed} |")
            print()


if __name__ == "__main__":
    main()
