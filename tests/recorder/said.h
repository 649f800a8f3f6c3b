#pragma once
// What an adult says into the microphone, made by the test: quiet, a held vowel, and the
// built-in voice's own recordings of another language.
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string_view>
#include <vector>

#include "media/language.h"
#include "media/resources.h"
#include "media/wave.h"

using Said = std::vector<float>;

inline Said Quiet(int rate, double seconds) { return Said(static_cast<std::size_t>(std::lround(rate * seconds)), 0.0f); }

// A held vowel: a tone with its overtones that swells and dies away over 10 ms.
inline Said Vowel(int rate, double seconds, double hz, double amplitude = 0.3) {
    Said s = Quiet(rate, seconds);
    const double swell = 0.01 * rate;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double edge = std::min(static_cast<double>(i), static_cast<double>(s.size() - 1 - i));
        const double envelope = edge >= swell ? 1 : edge / swell;
        const double t = static_cast<double>(i) / rate;
        double v = 0;
        for (int overtone = 1; overtone <= 3; ++overtone)
            v += std::sin(2 * std::numbers::pi * hz * overtone * t) / overtone;
        s[i] = static_cast<float>(envelope * amplitude * v / 1.8);
    }
    return s;
}

inline Said Joined(std::initializer_list<Said> parts) {
    Said all;
    for (const Said& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A built-in recording of one language as the microphone would hear it, at its own rate.
struct Recording {
    Said said;
    int rate = 0;
};
inline Recording BuiltIn(kw::Language language, std::string_view sound) {
    const auto wave = kw::ReadWave(kw::FindOwnResource(language, sound));
    Recording r{{}, static_cast<int>(wave->rate)};
    for (std::size_t f = 0; f < wave->Frames(); ++f) {
        const std::uint8_t* at = wave->data.data() + f * wave->FrameBytes();
        r.said.push_back(wave->bits == 8 ? static_cast<float>((at[0] - 128) / 128.0)
                                           : static_cast<float>(static_cast<std::int16_t>(at[0] | at[1] << 8) / 32768.0));
    }
    return r;
}
