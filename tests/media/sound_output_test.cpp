// The one voice: conversion to the device format, and what the device receives frame by
// frame when sounds start, cut each other off and end.
#include "media/audio_output.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "media/loudness_by_frequency.h"
#include "media/wave_builder.h"

namespace kw {
namespace {

using Samples = std::vector<std::int16_t>;
using Bytes = std::vector<std::uint8_t>;

constexpr DeviceFormat kStereo44k{44100, 2};

// 8-bit samples 1, 2, 3, ...: never the silent 0x80 at a frame we look at, and each frame
// tells where it came from.
Bytes Ramp8(std::size_t n, std::uint8_t first = 1) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(first + i % 120);
    return b;
}

int Device8(std::uint8_t u) { return (u - 128) * 256; }

// Everything the device would receive over the next `frames` frames, fetched in pieces of
// `piece` frames as a callback would.
Samples Listen(AudioOutput& output, std::size_t frames, std::size_t piece = AudioOutput::kBufferFrames) {
    const auto channels = static_cast<std::size_t>(output.Format()->channels);
    Samples heard(frames * channels);
    for (std::size_t at = 0; at < frames; at += piece) {
        const std::size_t n = std::min(piece, frames - at);
        output.Render(std::span(heard).subspan(at * channels, n * channels));
    }
    return heard;
}

std::size_t SoundingFrames(const Samples& heard, std::size_t channels) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < heard.size(); ++i)
        if (heard[i] != 0) last = i / channels + 1;
    return last;
}

// An 8-bit recording of a pure tone of 100 steps that fades in and out over 16 frames, as a
// recording begins and ends in silence: in mono the tone, in stereo the tone on the left
// and its mirror image on the right, so that swapped or mixed sides show.
Bytes Tone8(std::uint32_t rate, double hz, std::size_t frames, std::uint16_t channels) {
    Bytes b;
    for (std::size_t f = 0; f < frames; ++f) {
        const double edge = std::min(1.0, static_cast<double>(std::min(f, frames - 1 - f)) / 16);
        const double v = (0.5 - 0.5 * std::cos(std::numbers::pi * edge)) * 100 *
                         std::sin(2 * std::numbers::pi * hz * static_cast<double>(f) / rate);
        b.push_back(static_cast<std::uint8_t>(std::lround(128 + v)));
        if (channels == 2) b.push_back(static_cast<std::uint8_t>(std::lround(128 - v)));
    }
    return b;
}

struct RateCase {
    std::uint32_t rate;
    std::uint16_t channels;
    std::size_t frames;
    std::size_t expectedFrames;  // at 44100 Hz, rounded up
};

class Conversion : public ::testing::TestWithParam<RateCase> {};

// A low tone changes little from one device frame to the next; a sound that came one frame
// late or early, or lost frames, lies far outside this.
constexpr int kPlaceTolerance = 300;

TEST_P(Conversion, KeepsEveryFrameInItsPlace) {
    const RateCase c = GetParam();
    const Bytes data = Tone8(c.rate, 220, c.frames, c.channels);
    const WaveSound sound{c.rate, 8, c.channels, data};

    const Samples out = ConvertForDevice(sound, kStereo44k);

    ASSERT_EQ(out.size(), c.expectedFrames * 2);
    // Output frame i sits at input position i * rate / 44100; where that is a whole input
    // frame, it sounds as that frame, on both sides, from the first to the last.
    for (std::size_t i = 0; i < c.expectedFrames; ++i) {
        if (i * c.rate % 44100 != 0) continue;
        const std::size_t from = i * c.rate / 44100;
        for (std::size_t side = 0; side < 2; ++side)
            ASSERT_NEAR(out[2 * i + side], Device8(data[from * c.channels + side % c.channels]), kPlaceTolerance)
                << "frame " << i << " side " << side;
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, Conversion,
                         ::testing::Values(RateCase{11025, 1, 3000, 12000}, RateCase{11025, 2, 3000, 12000},
                                           RateCase{22050, 1, 2205, 4410}, RateCase{44100, 1, 700, 700},
                                           RateCase{8000, 1, 42028, 231680}, RateCase{11000, 1, 7636, 30614}));

struct ToneCase {
    std::uint32_t rate;
    double hz;
};

class Images : public ::testing::TestWithParam<ToneCase> {};

// A tone recorded at a low rate, played at the device's, sounds as that tone alone: above
// half the recording's rate, where the recording holds nothing, every image of it stays
// 50 dB below it.
TEST_P(Images, StayFarBelowTheTone) {
    const ToneCase c = GetParam();
    const auto image = test::WaveBuilder().Fmt({.rate = c.rate}).Data(Tone8(c.rate, c.hz, c.rate, 1)).Build();
    const auto sound = ReadWave(image);
    ASSERT_TRUE(sound);

    const Samples out = ConvertForDevice(*sound, kStereo44k);

    constexpr std::size_t kWindow = 32768;
    ASSERT_GE(out.size(), 2 * kWindow);
    std::vector<double> left(kWindow);
    const std::size_t first = (out.size() / 2 - kWindow) / 2;  // the middle of the sound
    for (std::size_t i = 0; i < kWindow; ++i) left[i] = out[2 * (first + i)];
    const std::vector<double> magnitude = test::Spectrum(left);
    double tone = 0, loudestImage = 0, imageHz = 0;
    for (std::size_t k = 1; k < magnitude.size(); ++k) {
        const double hz = static_cast<double>(k) * 44100 / kWindow;
        if (hz < c.rate / 2.0) {
            tone = std::max(tone, magnitude[k]);
        } else if (magnitude[k] > loudestImage) {
            loudestImage = magnitude[k];
            imageHz = hz;
        }
    }
    const double level = 20 * std::log10(loudestImage / tone);
    EXPECT_LT(level, -50.0) << "image at " << imageHz << " Hz";
    RecordProperty("loudest_image_db", std::to_string(level));
}

INSTANTIATE_TEST_SUITE_P(Tones, Images,
                         ::testing::Values(ToneCase{11025, 440}, ToneCase{11025, 1000}, ToneCase{11025, 3000},
                                           ToneCase{11025, 5000}, ToneCase{8000, 1000}, ToneCase{22050, 5000}));

TEST(Conversion, MapsSampleValuesAndChannels) {
    const Bytes eightBit{0x00, 0x80, 0xFF, 0x40};  // stereo: (min, silence), (max, quarter)
    const Bytes sixteenBit{0x00, 0x80, 0xFF, 0x7F, 0x34, 0x12, 0xCC, 0xED};  // -32768, 32767, 0x1234, -0x1234
    struct Case {
        WaveSound sound;
        DeviceFormat device;
        Samples expected;
    };
    const Case cases[] = {
        {{44100, 8, 2, eightBit}, kStereo44k, {-32768, 0, 32512, -16384}},
        {{44100, 8, 1, eightBit}, kStereo44k, {-32768, -32768, 0, 0, 32512, 32512, -16384, -16384}},
        {{44100, 8, 2, eightBit}, {44100, 1}, {-16384, 8064}},
        {{44100, 16, 2, sixteenBit}, kStereo44k, {-32768, 32767, 0x1234, -0x1234}},
        {{44100, 16, 1, sixteenBit}, {44100, 1}, {-32768, 32767, 0x1234, -0x1234}},
        {{44100, 16, 2, sixteenBit}, {44100, 1}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sound.bits << " bits " << c.sound.channels << " -> " << c.device.channels);
        EXPECT_EQ(ConvertForDevice(c.sound, c.device), c.expected);
    }
}

TEST(Conversion, EmptySoundGivesNothing) {
    EXPECT_TRUE(ConvertForDevice({11025, 8, 1, {}}, kStereo44k).empty());
}

TEST(Voice, IsSilentUntilASoundStarts) {
    AudioOutput output(kStereo44k);
    EXPECT_EQ(SoundingFrames(Listen(output, 2000), 2), 0u);
}

TEST(Voice, PlaysEverySampleOnceThenSilence) {
    for (std::size_t piece : {std::size_t{AudioOutput::kBufferFrames}, std::size_t{37}, std::size_t{1}}) {
        SCOPED_TRACE(piece);
        AudioOutput output(kStereo44k);
        const Bytes data = Ramp8(3001);
        const WaveSound sound{11025, 8, 1, data};

        output.Play(sound);
        const Samples heard = Listen(output, 12004 + 600, piece);

        Samples expected = ConvertForDevice(sound, kStereo44k);
        ASSERT_EQ(expected.size(), 12004u * 2);
        expected.resize(heard.size(), 0);
        EXPECT_EQ(heard, expected);
    }
}

TEST(Voice, NewSoundCutsOffThePlayingOne) {
    AudioOutput output(kStereo44k);
    const Bytes prompt = Ramp8(4000, 1);
    const Bytes ding = Ramp8(500, 200);

    output.Play({44100, 8, 1, prompt});
    Listen(output, 1000);
    output.Play({44100, 8, 1, ding});
    const Samples heard = Listen(output, 4000);

    EXPECT_EQ(heard[0], Device8(ding[0]));
    EXPECT_EQ(heard[2 * 499], Device8(ding[499]));
    EXPECT_EQ(SoundingFrames(heard, 2), 500u);  // nothing of the prompt comes back
}

TEST(Voice, StopSilencesThePlayingSoundUntilTheNext) {
    AudioOutput output(kStereo44k);
    const Bytes data = Ramp8(4000);
    const WaveSound sound{44100, 8, 1, data};

    output.Play(sound);
    Listen(output, 1000);
    output.Stop();
    EXPECT_EQ(SoundingFrames(Listen(output, 4000), 2), 0u);
    output.Stop();  // nothing plays: nothing to stop
    output.Play(sound);
    EXPECT_EQ(SoundingFrames(Listen(output, 5000), 2), 4000u);
}

TEST(Voice, SameSoundAgainStartsFromItsBeginning) {
    AudioOutput output(kStereo44k);
    const Bytes data = Ramp8(2000);
    const WaveSound sound{44100, 8, 1, data};

    output.Play(sound);
    Listen(output, 1500);
    output.Play(sound);
    const Samples heard = Listen(output, 3000);

    EXPECT_EQ(heard[0], Device8(data[0]));
    EXPECT_EQ(SoundingFrames(heard, 2), 2000u);
}

TEST(Voice, CountsTheSoundsThatReachTheDevice) {
    AudioOutput output(kStereo44k);
    const Bytes data = Ramp8(100);
    const WaveSound sound{44100, 8, 1, data};

    Listen(output, 10);
    EXPECT_EQ(output.SoundsHeard(), 0u);
    output.Play(sound);
    output.Play(sound);  // cut off before the device took any of it
    Listen(output, 10);
    Listen(output, 500);
    EXPECT_EQ(output.SoundsHeard(), 1u);
    output.Play(sound);
    Listen(output, 10);
    EXPECT_EQ(output.SoundsHeard(), 2u);
}

// Settings SDL reads as it starts sound, from now until the end of the test.
class Environment {
public:
    ~Environment() {
        for (const auto& [name, value] : saved_)
            if (value) setenv(name.c_str(), value->c_str(), 1); else unsetenv(name.c_str());
    }
    void Set(const std::string& name, const std::string& value) {
        if (!saved_.contains(name)) {
            const char* before = std::getenv(name.c_str());
            saved_[name] = before ? std::optional<std::string>(before) : std::nullopt;
        }
        setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

using Settings = std::vector<std::pair<std::string, std::string>>;

struct MissingCase {
    const char* what;
    Settings missing;  // when the game starts
    Settings found;    // later
};

// No sound device when the game starts, or one that fails to open; it may come later.
class MissingDevice : public ::testing::TestWithParam<MissingCase> {
protected:
    void SetUp() override {
        if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "audio already running in this process";
        for (const auto& [name, value] : GetParam().missing) environment_.Set(name, value);
    }
    void DeviceComes() {
        for (const auto& [name, value] : GetParam().found) environment_.Set(name, value);
    }

    Environment environment_;
    ManualClock clock_;
    AudioOutput output_{clock_};
    const Bytes data_ = Ramp8(100);
    const WaveSound sound_{11025, 8, 1, data_};
};

TEST_P(MissingDevice, StaysSilentAndGoesOn) {
    output_.Play(sound_);

    EXPECT_FALSE(output_.Open());
    EXPECT_FALSE(output_.Format());
}

TEST_P(MissingDevice, IsLookedForAgainAtMostOnceASecond) {
    output_.Play(sound_);
    DeviceComes();

    clock_.Advance(AudioOutput::kRetryPause - 1);
    output_.Play(sound_);
    EXPECT_FALSE(output_.Format()) << "looked again too soon";

    clock_.Advance(1);
    output_.Play(sound_);
    EXPECT_TRUE(output_.Format());
}

TEST_P(MissingDevice, IsLookedForAtOnceWhenDevicesChange) {
    output_.Play(sound_);
    DeviceComes();

    output_.DevicesChanged();

    EXPECT_TRUE(output_.Format());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MissingDevice,
    ::testing::Values(MissingCase{"NoSoundAtAll", {{"SDL_AUDIODRIVER", "no-such-driver"}}, {{"SDL_AUDIODRIVER", "dummy"}}},
                      MissingCase{"FailsToOpen",
                                  {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", "/no such folder/sound"}},
                                  {{"SDL_DISKAUDIOFILE", "/dev/null"}}}),
    [](const ::testing::TestParamInfo<MissingCase>& c) { return std::string(c.param.what); });

TEST(Voice, OpensTheDeviceOnceInItsOwnFormat) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy";
    AudioOutput output;
    ASSERT_TRUE(output.Open());
    const auto format = output.Format();
    ASSERT_TRUE(format);
    EXPECT_EQ(format->channels, 2);
    EXPECT_GT(format->rate, 0);
    const Bytes data = Ramp8(11025);
    output.Play({11025, 8, 1, data});  // the device's own thread takes it from here
    output.Play({11025, 8, 1, data});
    EXPECT_TRUE(output.Open());
}

}  // namespace
}  // namespace kw
