// The microphone through SDL: where the system has none it says so and hears nothing; once
// stopped it lets the device go.
#include "media/audio_capture.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace kw {
namespace {

// SDL's audio driver for the length of one test.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* was = std::getenv("SDL_AUDIODRIVER")) was_ = was;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (was_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", was_.c_str(), 1);
    }

private:
    std::string was_;
};

TEST(Microphone, NoneThereIsToldAndHearsNothing) {
    AudioDriver none("no-such-driver");
    AudioCapture microphone;
    EXPECT_FALSE(microphone.Start());
    std::vector<float> heard;
    EXPECT_FALSE(microphone.TakeHeard(heard));
    EXPECT_TRUE(heard.empty());
    microphone.Stop();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(Microphone, ListensOnlyBetweenStartAndStop) {
    AudioDriver dummy("dummy");  // SDL's driver without sound: it captures silence
    AudioCapture microphone;
    ASSERT_TRUE(microphone.Start());
    EXPECT_TRUE(microphone.Start());  // already listening: the same device
    EXPECT_GT(microphone.Rate(), 0);
    std::vector<float> heard;
    EXPECT_TRUE(microphone.TakeHeard(heard));
    for (float sample : heard) EXPECT_EQ(sample, 0.0f);
    microphone.Stop();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);  // the device let go, SDL's audio with it
    EXPECT_FALSE(microphone.TakeHeard(heard));
}

}  // namespace
}  // namespace kw
