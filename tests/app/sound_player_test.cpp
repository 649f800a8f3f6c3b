// Built-in sounds started by name, as the device hears them: which sound plays, from where,
// and what a call leaves alone.
#include "app/unit_sound.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/game_state.h"
#include "media/audio_output.h"
#include "media/resources.h"
#include "media/wave.h"

namespace {

using Samples = std::vector<std::int16_t>;

constexpr kw::DeviceFormat kDevice{44100, 2};

class SoundPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        savedEnabled_ = GameState.SoundEnabled;
        GameState.SoundEnabled = true;
        UseSoundOutput(&device_);
    }
    void TearDown() override {
        UseSoundOutput(nullptr);
        GameState.SoundEnabled = savedEnabled_;
    }

    // The next `frames` frames the device receives, taken in device-sized pieces.
    Samples Listen(std::size_t frames) {
        Samples heard(frames * 2);
        for (std::size_t at = 0; at < heard.size(); at += 2 * kw::AudioOutput::kBufferFrames)
            device_.Render(std::span(heard).subspan(at, std::min<std::size_t>(2 * kw::AudioOutput::kBufferFrames, heard.size() - at)));
        return heard;
    }

    // What a whole recording sounds like on the device, followed by `quiet` silent frames.
    static Samples Recording(std::string_view name, std::size_t quiet = 0) {
        const auto sound = kw::ReadWave(kw::FindResource(name));
        Samples s = kw::ConvertForDevice(*sound, kDevice);
        s.resize(s.size() + 2 * quiet, 0);
        return s;
    }

    static Samples Slice(const Samples& s, std::size_t fromFrame, std::size_t frames) {
        return Samples(s.begin() + static_cast<std::ptrdiff_t>(2 * fromFrame),
                       s.begin() + static_cast<std::ptrdiff_t>(2 * (fromFrame + frames)));
    }

    kw::AudioOutput device_{kDevice};
    bool savedEnabled_ = false;
};

TEST_F(SoundPlayer, PlaysTheNamedSoundWholeAndOnce) {
    const Samples ding = Recording("SOUND27", 1000);
    ASSERT_EQ(ding.size(), 2u * (4410 + 1000));

    PlayResourceSound("SOUND27");

    EXPECT_EQ(Listen(4410 + 1000), ding);
}

TEST_F(SoundPlayer, ShortReproachPlaysItsSamplesAndNothingAfterItsForm) {
    // The 7636 bytes after the 44-byte header, at 11000 Hz; the copy of a header that
    // follows the form would sound as a burst of noise.
    const auto image = kw::FindResource("SOUND22");
    ASSERT_EQ(image.size(), 7724u);
    const kw::WaveSound samples{11000, 8, 1, image.subspan(44, 7636)};
    Samples expected = kw::ConvertForDevice(samples, kDevice);
    ASSERT_EQ(expected.size(), 2u * 30614);  // 7636 * 44100 / 11000, rounded up
    expected.resize(expected.size() + 2 * 2000, 0);

    PlayResourceSound("SOUND22");
    const Samples heard = Listen(30614 + 2000);

    EXPECT_EQ(heard, expected);
    EXPECT_EQ(heard[0], (image[44] - 128) * 256);
    EXPECT_EQ(heard[2 * 30613], (image[44 + 7635] - 128) * 256);
}

TEST_F(SoundPlayer, NewSoundCutsOffThePlayingPrompt) {
    PlayResourceSound("SOUND7");
    Listen(3000);

    PlayResourceSound("SOUND27");

    EXPECT_EQ(Listen(4410 + 20000), Recording("SOUND27", 20000));
}

TEST_F(SoundPlayer, SameSoundAgainStartsFromItsBeginning) {
    PlayResourceSound("SOUND16");
    Listen(5000);

    PlayResourceSound("SOUND16");

    const Samples click = Recording("SOUND16", 500);
    EXPECT_EQ(Listen(click.size() / 2), click);
}

TEST_F(SoundPlayer, UnknownNamesLeaveThePlayingSoundAlone) {
    const Samples prompt = Recording("SOUND3");
    PlayResourceSound("SOUND3");
    Listen(20000);  // into the word

    for (const char* name : {"SOUND24", "SOUND28", "", "SOUND", "sound3x"}) PlayResourceSound(name);

    EXPECT_EQ(Listen(3000), Slice(prompt, 20000, 3000));
}

TEST_F(SoundPlayer, SoundOffPlaysNothingAndLeavesThePlayingSoundAlone) {
    const Samples prompt = Recording("SOUND3");
    PlayResourceSound("SOUND3");
    Listen(20000);  // into the word

    GameState.SoundEnabled = false;
    PlayResourceSound("SOUND27");

    EXPECT_EQ(Listen(3000), Slice(prompt, 20000, 3000));
}

TEST_F(SoundPlayer, SoundOffFromTheStartStaysSilent) {
    GameState.SoundEnabled = false;

    PlayResourceSound("SOUND19");

    EXPECT_EQ(Listen(5000), Samples(2 * 5000, 0));
}

}  // namespace
