#pragma once
// A take as the microphone gave it, made good by itself: hum below speech filtered, trimmed to
// its speech with a short faded margin at each end (a stop consonant's closure and release
// kept), its speech as loud as the built-in line's (RMS over the speech, within 2 dB), and
// resampled to 22,050 Hz mono 16-bit.
#include <cstdint>
#include <span>
#include <vector>

#include "toolkit/clock.h"
#include "voice/spoken_lines.h"

namespace kw {

constexpr int kTakeRate = 22050;

enum class TakeVerdict { Good, NoSpeech, TooLong };

struct MadeTake {
    TakeVerdict verdict = TakeVerdict::NoSpeech;
    std::vector<std::int16_t> samples;  // Good: the line as it is kept, at kTakeRate
    Micros speechLength = 0;            // the speech's span after trimming (TooLong says how long)
};

// `captured`: mono samples from -1 to 1 at `rate` frames a second. `builtInLoudness`: the RMS
// (of full scale 1) over the speech of the built-in line it stands for (BuiltInLoudness).
MadeTake MakeTakeGood(std::span<const float> captured, int rate, const SpokenLine& line, double builtInLoudness);

// The RMS over the speech of the built-in line in the game's language.
double BuiltInLoudness(const SpokenLine& line);

// Where speech lies in mono samples: [first, end) in samples, empty when there is none. The
// same measure for takes and built-in lines.
struct SpeechSpan {
    std::size_t first = 0, end = 0;
    bool Empty() const { return end <= first; }
};
SpeechSpan FindSpeech(std::span<const float> samples, int rate);

}  // namespace kw
