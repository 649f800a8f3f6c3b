// A take made good, from the microphone's samples to the line as it is kept: the part of the
// wait between the end of speaking and the take saved that is the game's own work. A take as
// long as a prompt may be, at the rates microphones give.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "voice/take.h"

namespace kw {
namespace {

// Half a second of quiet, three seconds of a voice-like sound (a vowel whose pitch glides,
// over faint noise), a second of quiet: a prompt as the recorder hands it over.
std::vector<float> CapturedPrompt(int rate) {
    std::vector<float> take(static_cast<std::size_t>(4.5 * rate));
    std::uint32_t noise = 1;
    for (std::size_t i = 0; i < take.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        noise = noise * 1664525u + 1013904223u;
        take[i] = static_cast<float>(0.001 * (static_cast<double>(noise) / 4294967296.0 - 0.5));
        if (t >= 0.5 && t < 3.5)
            take[i] += static_cast<float>(0.2 * std::sin(2 * std::numbers::pi * (180 + 20 * t) * t));
    }
    return take;
}

void MakeTakeGoodAt(benchmark::State& state) {
    const int rate = static_cast<int>(state.range(0));
    const std::vector<float> take = CapturedPrompt(rate);
    const SpokenLine& line = *SpokenLineOfSound("SOUND3");
    for (auto _ : state) {
        MadeTake made = MakeTakeGood(take, rate, line, 0.1);
        benchmark::DoNotOptimize(made.samples.data());
        if (made.verdict != TakeVerdict::Good) state.SkipWithError("the take was refused");
    }
    state.SetLabel("4.5 s captured");
}
BENCHMARK(MakeTakeGoodAt)->Arg(48000)->Arg(44100)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kw

BENCHMARK_MAIN();
