// A recorded line's WAVE image, as the game's own reader reads it.
#include "voice/wave_image.h"

#include <gtest/gtest.h>

#include "media/wave.h"

TEST(WaveImage, TheGamesReaderGetsEverySampleBack) {
    const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 1234, -4321};
    const auto image = kw::WaveImage(samples, 22050);

    ASSERT_EQ(image.size(), 44u + 2 * samples.size());
    const auto sound = kw::ReadWave(image);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->rate, 22050u);
    EXPECT_EQ(sound->bits, 16);
    EXPECT_EQ(sound->channels, 1);
    ASSERT_EQ(sound->Frames(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_EQ(static_cast<std::int16_t>(sound->data[2 * i] | sound->data[2 * i + 1] << 8), samples[i]) << i;
}

TEST(WaveImage, AnEmptyLineIsAWholeImageWithoutSamples) {
    const auto sound = kw::ReadWave(kw::WaveImage({}, 22050));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Frames(), 0u);
}
