#include "voice/take.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "media/language.h"
#include "media/resources.h"
#include "media/sound_stream.h"
#include "media/wave.h"

namespace kw {

namespace {

constexpr double kFrameSeconds = 0.01;
// A frame this close to the loudest is speech, as the built-in lines are measured
// (tools/speech_span.py), if it is louder than this at all: below it lies a quiet room.
constexpr double kSpanDb = 35;
constexpr double kSpeechFloorDb = -55;
// Fainter sounds next to the speech (a stop's closure and release, a trailing f or s) are
// kept where they lie this close to the loudest and clearly above the room's own noise, and
// past quiet no longer than a stop's closure.
constexpr double kFaintDb = 45;
constexpr double kAboveRoomDb = 6;
constexpr double kClosureSeconds = 0.1;
// The margin kept around the speech, faded from and into quiet.
constexpr double kBeforeSeconds = 0.06;
constexpr double kAfterSeconds = 0.12;
// Hum from the mains and rumble lie below the voice: a Butterworth high-pass of order 8.
constexpr double kHumCorner = 85;
constexpr double kSettleSeconds = 0.06;
// The loudest a sample may come out: 1 dB under full scale, as the built-in lines' peaks.
constexpr double kCeiling = 0.8912509381337456;
constexpr double kLimiterAttack = 0.005, kLimiterRelease = 0.05;

using Signal = std::vector<float>;

double Db(double power) { return 10 * std::log10(std::max(power, 1e-20)); }

std::size_t FrameSize(int rate) { return std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(rate * kFrameSeconds))); }

// The power of each whole 10 ms frame, in dB of full scale.
std::vector<double> FrameLevels(std::span<const float> samples, std::size_t size) {
    std::vector<double> levels(samples.size() / size);
    for (std::size_t f = 0; f < levels.size(); ++f) {
        double power = 0;
        for (float s : samples.subspan(f * size, size)) power += double{s} * s;
        levels[f] = Db(power / static_cast<double>(size));
    }
    return levels;
}

Signal Resampled(std::span<const float> in, int rate) {
    if (rate == kTakeRate || in.empty()) return Signal(in.begin(), in.end());
    const double ratio = static_cast<double>(kTakeRate) / rate;
    Signal out(static_cast<std::size_t>(std::ceil(static_cast<double>(in.size()) * ratio)) + 1);
    SRC_DATA job{};
    job.data_in = in.data();
    job.input_frames = static_cast<long>(in.size());
    job.data_out = out.data();
    job.output_frames = static_cast<long>(out.size());
    job.src_ratio = ratio;
    // The converter the sound output uses too: the page's and Windows' libsamplerate carry no other.
    if (src_simple(&job, SRC_SINC_FASTEST, 1) != 0) return {};
    out.resize(static_cast<std::size_t>(job.output_frames_gen));
    return out;
}

// One section of the high-pass (the cookbook's biquad), run in place.
void HighPassSection(Signal& s, double corner, double q) {
    const double w = 2 * std::numbers::pi * corner / kTakeRate;
    const double alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    const double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, b2 = b0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& v : s) {
        const double x = v, y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        v = static_cast<float>(y);
    }
}

// Order 8 in four sections, whose Qs place the poles of a Butterworth: 37 dB down at 50 Hz,
// 24 dB at 60 Hz, the voice's own low end above 100 Hz untouched. A take begins in the middle
// of the hum, which the filter hears as a hum that starts there: what it rings with over its
// first moments is no part of the take, and quiet takes its place.
void FilterHum(Signal& s) {
    constexpr int kSections = 4;
    for (int k = 1; k <= kSections; ++k)
        HighPassSection(s, kHumCorner, 1 / (2 * std::cos(std::numbers::pi * (2 * k - 1) / (4 * kSections))));
    std::fill_n(s.begin(), std::min(s.size(), static_cast<std::size_t>(kSettleSeconds * kTakeRate)), 0.0f);
}

// The speech widened to the fainter frames next to it (see kFaintDb), in frames [first, end).
std::pair<std::size_t, std::size_t> Extent(const std::vector<double>& levels, std::size_t first, std::size_t end) {
    std::vector<double> sorted = levels;
    const auto tenth = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 10);
    std::nth_element(sorted.begin(), tenth, sorted.end());
    const double loudest = *std::max_element(levels.begin(), levels.end());
    const double faint = std::max(loudest - kFaintDb, *tenth + kAboveRoomDb);
    const auto bridge = static_cast<std::ptrdiff_t>(std::lround(kClosureSeconds / kFrameSeconds));
    auto widen = [&](std::ptrdiff_t edge, std::ptrdiff_t step) {
        for (std::ptrdiff_t i = edge, gap = 0; gap < bridge && i + step >= 0 && i + step < std::ssize(levels);) {
            i += step;
            if (levels[static_cast<std::size_t>(i)] >= faint) {
                edge = i;
                gap = 0;
            } else {
                ++gap;
            }
        }
        return static_cast<std::size_t>(edge);
    };
    return {widen(static_cast<std::ptrdiff_t>(first), -1), widen(static_cast<std::ptrdiff_t>(end) - 1, 1) + 1};
}

// A half-cosine from quiet to full over the first `n` samples (or from full to quiet over
// the last ones).
void Fade(std::span<float> s, bool rising) {
    const std::size_t n = s.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double ramp = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i + 1) / static_cast<double>(n));
        s[rising ? i : n - 1 - i] *= static_cast<float>(ramp);
    }
}

double Rms(std::span<const float> s) {
    if (s.empty()) return 0;
    double power = 0;
    for (float v : s) power += double{v} * v;
    return std::sqrt(power / static_cast<double>(s.size()));
}

// Brings every peak under the ceiling by turning the gain down around it: smoothly, a few
// milliseconds ahead and back up over fifty, so that no sample clips and nothing crackles.
void Limit(Signal& s) {
    const double attack = 1 / (kLimiterAttack * kTakeRate), release = 1 / (kLimiterRelease * kTakeRate);
    std::vector<double> gain(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) gain[i] = std::abs(s[i]) > kCeiling ? kCeiling / std::abs(s[i]) : 1;
    for (std::size_t i = s.size(); i-- > 1;) gain[i - 1] = std::min(gain[i - 1], gain[i] + attack);
    for (std::size_t i = 1; i < s.size(); ++i) gain[i] = std::min(gain[i], gain[i - 1] + release);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(s[i] * gain[i]);
}

// The speech's RMS brought to `loudness`: the limiter takes a little off where a peak would
// clip, and the gain makes up for it, a few rounds at most.
void Level(Signal& s, SpeechSpan speech, double loudness) {
    const Signal before = s;
    double gain = loudness / std::max(Rms(std::span(before).subspan(speech.first, speech.end - speech.first)), 1e-9);
    for (int round = 0; round < 4; ++round) {
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(before[i] * gain);
        Limit(s);
        const double reached = Rms(std::span(s).subspan(speech.first, speech.end - speech.first));
        if (reached <= 0 || std::abs(std::log10(reached / loudness)) < 0.0125) return;  // within 0.25 dB
        gain *= loudness / reached;
    }
}

std::vector<std::int16_t> Quantised(const Signal& s) {
    std::vector<std::int16_t> out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(double{s[i]}, -1.0, 1.0) * 32767));
    return out;
}

Micros Length(std::size_t samples) { return static_cast<Micros>(samples) * 1'000'000 / kTakeRate; }

}  // namespace

SpeechSpan FindSpeech(std::span<const float> samples, int rate) {
    if (rate <= 0) return {};
    const std::size_t size = FrameSize(rate);
    const std::vector<double> levels = FrameLevels(samples, size);
    if (levels.empty()) return {};
    const double loudest = *std::max_element(levels.begin(), levels.end());
    if (loudest < kSpeechFloorDb) return {};
    const double speech = std::max(loudest - kSpanDb, kSpeechFloorDb);
    const auto first = std::find_if(levels.begin(), levels.end(), [&](double l) { return l >= speech; });
    const auto last = std::find_if(levels.rbegin(), levels.rend(), [&](double l) { return l >= speech; });
    return {static_cast<std::size_t>(first - levels.begin()) * size,
            static_cast<std::size_t>(levels.rend() - last) * size};
}

MadeTake MakeTakeGood(std::span<const float> captured, int rate, const SpokenLine& line, double builtInLoudness) {
    if (rate <= 0) return {};
    Signal taken(captured.begin(), captured.end());
    for (float& s : taken)
        if (!std::isfinite(s)) s = 0;  // a device's glitch is no sound
    Signal s = Resampled(taken, rate);
    FilterHum(s);

    const SpeechSpan found = FindSpeech(s, kTakeRate);
    if (found.Empty()) return {};
    const std::size_t frame = FrameSize(kTakeRate);
    const auto [first, end] = Extent(FrameLevels(s, frame), found.first / frame, found.end / frame);
    const std::size_t before = static_cast<std::size_t>(std::lround(kBeforeSeconds * kTakeRate));
    const std::size_t after = static_cast<std::size_t>(std::lround(kAfterSeconds * kTakeRate));
    const std::size_t begin = first * frame > before ? first * frame - before : 0;
    const std::size_t stop = std::min(s.size(), end * frame + after);

    MadeTake made;
    made.speechLength = Length(stop - begin);
    if (made.speechLength > LongestTake(line)) {
        made.verdict = TakeVerdict::TooLong;
        return made;
    }
    Signal kept(s.begin() + static_cast<std::ptrdiff_t>(begin), s.begin() + static_cast<std::ptrdiff_t>(stop));
    Fade(std::span(kept).first(first * frame - begin), true);
    Fade(std::span(kept).last(stop - end * frame), false);
    if (builtInLoudness > 0) Level(kept, {found.first - begin, found.end - begin}, builtInLoudness);
    made.verdict = TakeVerdict::Good;
    made.samples = Quantised(kept);
    return made;
}

double BuiltInLoudness(const SpokenLine& line) {
    const auto sound = ReadWave(FindOwnResource(CurrentLanguage(), line.sound));
    if (!sound) return 0;
    const std::vector<std::int16_t> mono = ConvertForDevice(*sound, {static_cast<int>(sound->rate), 1});
    Signal s(mono.size());
    for (std::size_t i = 0; i < mono.size(); ++i) s[i] = static_cast<float>(mono[i] / 32768.0);
    const SpeechSpan speech = FindSpeech(s, static_cast<int>(sound->rate));
    return speech.Empty() ? 0 : Rms(std::span(s).subspan(speech.first, speech.end - speech.first));
}

}  // namespace kw
