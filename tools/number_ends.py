#!/usr/bin/python3
"""How each number word ends in the game's prompts, beside how Pico ends it by itself at the
end of a plain statement: the level above 2.5 kHz in the word's last 80 ms, in dB under the
loudest 10 ms frame of the line. A released final consonant (the s of "dos", the t of
"sept", the f of "Elf") shows as a level well above that of a word that stops on its vowel.

Where the line goes on after the number, the number ends where the next words begin, and
Pico often leaves no pause there to find it by. So the next words are said alone and laid
onto the line; the table gives where the number was found to end, in Pico's own output, so
that its frames can be read there. Beside it stand the level as the file carries it, with its
faint sounds raised, and the noise the 8-bit file's dither adds above 2.5 kHz, on the same
scale: a last sound near that noise is barely heard in the file.

Needs Pico, like tools/make_sounds.py. Run: /usr/bin/python3 tools/number_ends.py [language...]
"""
import re
import sys
import tempfile

import numpy

import faint_sounds
import make_sounds
import speech_span

RATE = 11025
HIGH_HZ = 2500
LAST_SECONDS = 0.08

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


def ending(samples, end, loudest):
    """The level above HIGH_HZ in the last LAST_SECONDS before end, under the loudest frame."""
    tail = high_levels(samples)[max(0, end - round(LAST_SECONDS * RATE)):end]
    return 10 * numpy.log10(max(numpy.mean(tail * tail), 1e-20)) - loudest


def words_of(text):
    return re.findall(r"[\w-]+", text.lower())


SEPARATOR = re.compile(r"\s*\|\s*|[,.!?;]+\s*")  # where a phrase may end: " | " or punctuation
FLOOR_DB = 50  # a frame this far under the loudest carries no sound: Pico's own hiss is lower
VOICED_DB = 20  # a frame whose sound above 2.5 kHz is this far under its whole is voiced
MURMUR_FRAMES = 15  # the longest voiced lead-in of a word
PAUSE_SECONDS = 0.1  # silence this long is a pause, longer than a stop's closure


def features(samples):
    """Each 10 ms frame's level, whole and above 2.5 kHz, under the loudest frame: what a
    word looks like however fast it is said."""
    levels, _ = speech_span.frame_levels(samples, RATE)
    high, _ = speech_span.frame_levels(high_levels(samples), RATE)
    return numpy.stack([levels, high], axis=1) - levels.max()


def onset_of(tmp, speaker, rest, said, speed):
    """Where the words that follow the number begin in the line. Pico says them alone at the
    same speed, but not at the same tempo as inside the line (alone they start a sentence),
    so their frames are warped onto the end of the line (both end where the speech ends);
    the frame their first one lands on is their onset."""
    alone = make_sounds.pico_says(tmp, speaker, rest, RATE, speed)
    size = round(RATE * speech_span.FRAME_SECONDS)
    first, last = (at // size for at in speech_span.extent(alone, RATE))
    theirs = features(alone)[first:last]
    ours = features(said)[:speech_span.extent(said, RATE)[1] // size]
    cost = numpy.abs(numpy.maximum(theirs[:, None, :], -FLOOR_DB)
                     - numpy.maximum(ours[None, :, :], -FLOOR_DB)).sum(axis=2)
    # cheapest path from their first frame (on any of ours) to their last frame on our last
    total = numpy.full(cost.shape, numpy.inf)
    total[0] = cost[0]
    for i in range(1, len(theirs)):
        total[i, 0] = total[i - 1, 0] + cost[i, 0]
        for j in range(1, len(ours)):
            total[i, j] = cost[i, j] + min(total[i - 1, j - 1], total[i - 1, j], total[i, j - 1])
    i, j = len(theirs) - 1, len(ours) - 1
    while i > 0:
        steps = [(total[i - 1, j], i - 1, j)]
        if j > 0:
            steps += [(total[i - 1, j - 1], i - 1, j - 1), (total[i, j - 1], i, j - 1)]
        _, i, j = min(steps)
    # Inside the line a voiced stop may begin with a murmur it lacks alone (the b of
    # "búscalo" after diez): loud, voiced frames just before the onset belong to the words too.
    voiced = (ours[:, 0] >= -speech_span.SPAN_DB) & (ours[:, 1] - ours[:, 0] <= -VOICED_DB)
    lead = 0
    while j > 0 and voiced[j - 1] and lead < MURMUR_FRAMES:
        j, lead = j - 1, lead + 1
    return j * size


def number_end(tmp, speaker, text, word, said, speed):
    """Where the number ends in the line, the first time it ends a phrase there: after its
    last frame that sounds before the next words begin, or before the line's end. None for
    a number that never ends a phrase."""
    pieces = SEPARATOR.split(text)
    ends = [m.end() for m in SEPARATOR.finditer(text)] + [len(text)]
    for piece, after in zip(pieces, ends):
        if words_of(piece)[-1:] == [word.lower()]:
            break
    else:
        return None
    rest = text[after:].strip()
    if not words_of(rest):
        return speech_end(said)
    levels, size = speech_span.frame_levels(said, RATE)
    onset = onset_of(tmp, speaker, rest, said, speed) // size
    sounding = levels[:onset] >= levels.max() - FLOOR_DB
    # after a pause, the next words may rise out of it more slowly than alone: the number
    # ends before the pause, not before their first faint frames
    pause = round(PAUSE_SECONDS / speech_span.FRAME_SECONDS)
    for start in range(max(0, onset - MURMUR_FRAMES - pause), onset - pause + 1):
        if not sounding[start:start + pause].any():
            onset = start
            break
    return (int(numpy.flatnonzero(sounding[:onset])[-1]) + 1) * size


def speech_end(said):
    """Where the last sound of the speech ends: past where the speech's extent ends, a
    final f or s may go on fainter still, down to FLOOR_DB."""
    levels, size = speech_span.frame_levels(said, RATE)
    end = speech_span.extent(said, RATE)[1] // size
    while end < len(levels) and levels[end] >= levels.max() - FLOOR_DB:
        end += 1
    return end * size


def number_ending(tmp, speaker, text, word, speed):
    """How the number ends where the line first lets it end a phrase: as Pico says it, as the
    file carries it, and where."""
    said = make_sounds.pico_says(tmp, speaker, text, RATE, speed)
    end = number_end(tmp, speaker, text, word, said, speed)
    if end is None:
        return None
    loudest = speech_span.frame_levels(said, RATE)[0].max()
    return (ending(said, end, loudest), ending(faint_sounds.lifted(said, RATE), end, loudest),
            end)


def dither_floor(data):
    """The noise an 8-bit file's dither adds above HIGH_HZ, in dB under the file's loudest
    frame: a consonant much fainter than this is lost in it."""
    samples = (numpy.frombuffer(data, dtype=numpy.uint8).astype(numpy.float64) - 128) / 128
    step = 1 / 128
    share = (RATE / 2 - HIGH_HZ) / (RATE / 2)
    return 10 * numpy.log10(step * step / 4 * share) - speech_span.frame_levels(samples, RATE)[0].max()


def main():
    wanted = sys.argv[1:] or [lang for lang, _, _ in make_sounds.LANGUAGES]
    with tempfile.TemporaryDirectory() as tmp:
        for lang, speaker, lines in make_sounds.LANGUAGES:
            if lang not in wanted:
                continue
            words, statement = NUMBER_WORDS[lang]
            print(f"{lang} ({speaker.locale}, pitch {speaker.pitch})")
            print("| number | alone, phrase-final | in the prompt | in the file | file's dither | "
                  "ends at | prompt | speed |")
            print("|---|---|---|---|---|---|---|---|")
            for n, word in enumerate(words.split()):
                name = f"SOUND{n}"
                fmt, data_bytes = next((f, b) for c, f, b, _, _ in make_sounds.CATALOGUE if c == name)
                data, *_, speed = make_sounds.spoken(tmp, speaker, name, lines[name], fmt, data_bytes)
                text = lines[name][0]
                ours = number_ending(tmp, speaker, text, word, speed)
                said = make_sounds.pico_says(tmp, speaker, statement.format(word), RATE, speed)
                own = ending(said, speech_end(said), speech_span.frame_levels(said, RATE)[0].max())
                shown = ["?"] * 3 if ours is None else [f"{ours[0]:.0f} dB", f"{ours[1]:.0f} dB",
                                                         f"{1000 * ours[2] / RATE:.0f} ms"]
                print(f"| {word} | {own:.0f} dB | {shown[0]} | {shown[1]} | {dither_floor(data):.0f} dB | "
                      f"{shown[2]} | {text.replace('|', '/')} | {speed} |")
            print()


if __name__ == "__main__":
    main()
