// A take made good by itself: trimmed to its speech with a faded margin, hum filtered, as loud
// as the built-in line, at 22,050 Hz; refused where it holds no speech or lasts too long.
#include "voice/take.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

#include "media/language.h"
#include "media/resources.h"
#include "media/sound_stream.h"
#include "media/wave.h"

using namespace kw;

namespace {

using Signal = std::vector<float>;

Signal Silence(int rate, double seconds) { return Signal(static_cast<std::size_t>(std::lround(rate * seconds)), 0.0f); }

// A steady tone, as a sustained vowel: it swells and dies away over 10 ms, as a voice does
// (a step would ring in any filter).
Signal Tone(int rate, double seconds, double hz, double amplitude) {
    Signal s = Silence(rate, seconds);
    const double swell = std::min(0.01 * rate, static_cast<double>(s.size()) / 2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double edge = std::min(static_cast<double>(i), static_cast<double>(s.size() - 1 - i));
        const double envelope = edge >= swell ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * edge / swell);
        s[i] = static_cast<float>(envelope * amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    }
    return s;
}

// Hum as the mains put it into a microphone's cable: there before the take began.
Signal Hum(int rate, double seconds, double amplitude) {
    Signal s = Silence(rate, seconds);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * 50 * static_cast<double>(i) / rate + 1));
    return s;
}

Signal Joined(std::initializer_list<Signal> parts) {
    Signal all;
    for (const Signal& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

Signal Floats(std::span<const std::int16_t> s) {
    Signal f(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) f[i] = static_cast<float>(s[i] / 32768.0);
    return f;
}

double Seconds(std::size_t samples, int rate = kTakeRate) { return static_cast<double>(samples) / rate; }

double RmsDb(std::span<const float> s) {
    double power = 0;
    for (float v : s) power += double{v} * v;
    return 10 * std::log10(power / static_cast<double>(s.size()));
}

double SpeechDb(std::span<const float> s) {
    const SpeechSpan speech = FindSpeech(s, kTakeRate);
    return RmsDb(s.subspan(speech.first, speech.end - speech.first));
}

// The amplitude of the `hz` component in `s` (a single-bin Fourier sum).
double Amplitude(std::span<const float> s, double hz, int rate) {
    double re = 0, im = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double phase = 2 * std::numbers::pi * hz * static_cast<double>(i) / rate;
        re += s[i] * std::cos(phase);
        im += s[i] * std::sin(phase);
    }
    return 2 * std::hypot(re, im) / static_cast<double>(s.size());
}

double Db(double ratio) { return 20 * std::log10(ratio); }

const SpokenLine& Line(std::string_view sound) { return *SpokenLineOfSound(sound); }

constexpr double kCeilingSample = 0.8913 * 32767;

class TakeAtRate : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(TakeAtRate, AToneBurstIsKeptWithItsMarginsAndBroughtToTheBuiltInLoudness) {
    const int rate = GetParam();
    const double loudness = 0.2;  // -14 dB
    const Signal captured = Joined({Silence(rate, 0.7), Tone(rate, 0.8, 440, 0.03), Silence(rate, 0.9)});

    const MadeTake made = MakeTakeGood(captured, rate, Line("SOUND3"), loudness);

    ASSERT_EQ(made.verdict, TakeVerdict::Good);
    const Signal out = Floats(made.samples);
    const SpeechSpan speech = FindSpeech(out, kTakeRate);
    EXPECT_NEAR(Seconds(speech.end - speech.first), 0.8, 0.02);
    // 60 ms of quiet before the burst and 120 ms after it, no more
    EXPECT_NEAR(Seconds(speech.first), 0.06, 0.015);
    EXPECT_NEAR(Seconds(out.size() - speech.end), 0.12, 0.015);
    EXPECT_NEAR(Seconds(out.size()), 0.98, 0.025);
    EXPECT_EQ(made.speechLength, static_cast<Micros>(out.size()) * 1'000'000 / kTakeRate);
    EXPECT_NEAR(SpeechDb(out), Db(loudness), 0.5);
    // faded from quiet and back to it
    EXPECT_LT(std::abs(out.front()), 1e-3);
    EXPECT_LT(std::abs(out.back()), 1e-3);
    // its pitch unchanged by the new rate
    EXPECT_GT(Amplitude(std::span(out).subspan(speech.first, speech.end - speech.first), 440, kTakeRate), 0.2);
}

INSTANTIATE_TEST_SUITE_P(Microphones, TakeAtRate, ::testing::Values(44100, 48000, 16000, 22050));

namespace {

struct BuiltInCase {
    Language language;
    const char* sound;
};

void PrintTo(const BuiltInCase& c, std::ostream* out) { *out << LanguageCode(c.language) << " " << c.sound; }

class BuiltInWithHum : public ::testing::TestWithParam<BuiltInCase> {
protected:
    void SetUp() override { SetLanguage(GetParam().language); }
    void TearDown() override { SetLanguage(Language::German); }

    // Where the table says the speech lies in the file, in seconds.
    static double TableSpeechSeconds(Language language, std::string_view sound, int rate) {
        std::ifstream table(KWENDO_ASSETS "/sounds/speech-spans.tsv");
        std::string row;
        while (std::getline(table, row)) {
            std::istringstream fields(row);
            std::string code, name;
            std::size_t first = 0, end = 0;
            if (fields >> code >> name >> first >> end && code == LanguageCode(language) && name == sound)
                return Seconds(end - first, rate);
        }
        ADD_FAILURE() << "no span for " << sound;
        return 0;
    }
};

}  // namespace

TEST_P(BuiltInWithHum, TheSpeechIsFoundWholeLevelledAndTheHumIsGone) {
    const BuiltInCase c = GetParam();
    const auto sound = ReadWave(FindOwnResource(c.language, c.sound));
    ASSERT_TRUE(sound);
    const int rate = static_cast<int>(sound->rate);
    // 12 dB quieter than the built-in line, between a second of quiet, over 50 Hz hum at -26 dB
    Signal spoken = Floats(ConvertForDevice(*sound, {rate, 1}));
    for (float& s : spoken) s *= 0.25f;
    Signal captured = Joined({Silence(rate, 0.8), spoken, Silence(rate, 1.0)});
    const double hum = 0.05;
    const Signal mains = Hum(rate, Seconds(captured.size(), rate), hum);
    for (std::size_t i = 0; i < captured.size(); ++i) captured[i] += mains[i];
    const double loudness = BuiltInLoudness(Line(c.sound));
    ASSERT_GT(loudness, 0.01);

    const MadeTake made = MakeTakeGood(captured, rate, Line(c.sound), loudness);

    ASSERT_EQ(made.verdict, TakeVerdict::Good);
    const Signal out = Floats(made.samples);
    const SpeechSpan speech = FindSpeech(out, kTakeRate);
    EXPECT_NEAR(Seconds(speech.end - speech.first), TableSpeechSeconds(c.language, c.sound, rate), 0.03);
    // a margin of quiet on either side: a stop's closure before, its release after
    EXPECT_GE(Seconds(speech.first), 0.05);
    EXPECT_GE(Seconds(out.size() - speech.end), 0.1);
    EXPECT_NEAR(SpeechDb(out), Db(loudness), 2);
    // The hum, raised 12 dB with the voice, would stand at -14 dB: it is 30 dB under that at least.
    EXPECT_NEAR(Amplitude(captured, 50, rate), hum, hum / 10);  // the measure hears it
    EXPECT_LT(Db(Amplitude(out, 50, kTakeRate) / (4 * hum)), -30);
    for (std::int16_t s : made.samples) ASSERT_LE(std::abs(s), kCeilingSample);
}

INSTANTIATE_TEST_SUITE_P(Lines, BuiltInWithHum,
                         // Of every rate and sample size the built-in lines come in. (A line that
                         // begins with a drawn-out f or z, as "Finde die Drei!", is left out:
                         // its file raises that sound over the 8-bit noise, and measured in the
                         // file it begins up to 100 ms before the table's, which measured the
                         // voice before it was made a file.)
                         ::testing::Values(BuiltInCase{Language::German, "SOUND9"},
                                           BuiltInCase{Language::English, "SOUND13"},
                                           BuiltInCase{Language::French, "SOUND25"},
                                           BuiltInCase{Language::Spanish, "SOUND22"},
                                           BuiltInCase{Language::Italian, "SOUND19"}),
                         [](const auto& line) {
                             return std::string(LanguageCode(line.param.language)) + line.param.sound;
                         });

TEST(Take, PeaksThatWouldClipAreLimitedAndTheLoudnessStillReached) {
    const int rate = 48000;
    // a quiet vowel with sharp clicks in it, as lips and a close microphone make them
    Signal voice = Tone(rate, 1.0, 200, 0.02);
    for (std::size_t i = 0; i < voice.size(); i += rate / 10) voice[i] = 0.5f;
    const Signal captured = Joined({Silence(rate, 0.5), voice, Silence(rate, 0.5)});
    const double loudness = 0.25;

    const MadeTake made = MakeTakeGood(captured, rate, Line("SOUND7"), loudness);

    ASSERT_EQ(made.verdict, TakeVerdict::Good);
    for (std::int16_t s : made.samples) ASSERT_LE(std::abs(s), kCeilingSample);
    EXPECT_NEAR(SpeechDb(Floats(made.samples)), Db(loudness), 2);
}

namespace {

struct RefusedCase {
    const char* what;
    const char* sound;
    Signal captured;
    TakeVerdict verdict;
    double seconds;  // TooLong: how long it said the take lasts
};

Signal FaintNoise(int rate, double seconds, double db) {
    std::mt19937 draw(7);
    std::uniform_real_distribution<float> uniform(-1, 1);
    Signal s = Silence(rate, seconds);
    const double amplitude = std::pow(10, db / 20) * std::sqrt(3.0);
    for (float& v : s) v = static_cast<float>(amplitude * uniform(draw));
    return s;
}

Signal Spoken(double seconds) { return Joined({Silence(44100, 0.5), Tone(44100, seconds, 300, 0.2), Silence(44100, 0.5)}); }

}  // namespace

TEST(Take, WhatIsNoSpeechOrTooLongIsRefused) {
    const RefusedCase cases[] = {
        {"nothing at all", "SOUND3", {}, TakeVerdict::NoSpeech, 0},
        {"silence", "SOUND3", Silence(44100, 3), TakeVerdict::NoSpeech, 0},
        {"a quiet room's faint noise", "SOUND3", FaintNoise(44100, 3, -62), TakeVerdict::NoSpeech, 0},
        {"only hum", "SOUND17", Hum(44100, 3, 0.05), TakeVerdict::NoSpeech, 0},
        {"a prompt of 3.2 s", "SOUND1", Spoken(3.2), TakeVerdict::Good, 3.38},
        {"a prompt of 4 s", "SOUND1", Spoken(4), TakeVerdict::TooLong, 4.18},
        {"praise of 4 s", "SOUND19", Spoken(4), TakeVerdict::Good, 4.18},
        {"praise of 5.5 s", "SOUND19", Spoken(5.5), TakeVerdict::TooLong, 5.68},
    };
    for (const RefusedCase& c : cases) {
        const MadeTake made = MakeTakeGood(c.captured, 44100, Line(c.sound), 0.1);
        EXPECT_EQ(made.verdict, c.verdict) << c.what;
        if (c.verdict != TakeVerdict::NoSpeech) {
            EXPECT_NEAR(static_cast<double>(made.speechLength) / 1e6, c.seconds, 0.03) << c.what;
        }
        if (c.verdict != TakeVerdict::Good) {
            EXPECT_TRUE(made.samples.empty()) << c.what;
        }
    }
}
