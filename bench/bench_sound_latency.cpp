// How soon a sound is heard: from PlayResourceSound returning to the first frames of the
// sound reaching the audio device's callback, with the output's own buffer size. Runs on
// SDL's dummy driver unless SDL_AUDIODRIVER names another (disk with
// SDL_DISKAUDIOFILE=/dev/null also runs a real callback thread).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "app/unit_sound.h"
#include "game/game_state.h"
#include "media/audio_output.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_PlayToFirstSample(benchmark::State& state, const char* name) {
    kw::AudioOutput& output = SoundOutput();
    // A sound can be started at any moment of the device's period; without a random pause
    // each play would follow right after a callback and always wait a whole period.
    const auto period = std::chrono::microseconds(1000000LL * kw::AudioOutput::kBufferFrames / output.Format()->rate);
    std::mt19937 random(7);
    std::vector<double> waits;
    for (auto _ : state) {
        std::this_thread::sleep_for(period * std::uniform_real_distribution<double>(0, 1)(random));
        const unsigned before = output.SoundsHeard();
        PlayResourceSound(name);
        const auto returned = Clock::now();
        while (output.SoundsHeard() == before) std::this_thread::yield();
        const auto heard = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(heard - returned).count());
        waits.push_back(Milliseconds(heard - returned));
    }
    std::sort(waits.begin(), waits.end());
    state.counters["median_ms"] = waits[waits.size() / 2];
    state.counters["p99_ms"] = waits[waits.size() * 99 / 100];
    state.counters["max_ms"] = waits.back();
}

// The time PlayResourceSound itself takes: lookup, reading and conversion of the sound.
void BM_PlayReturns(benchmark::State& state, const char* name) {
    for (auto _ : state) PlayResourceSound(name);
}

BENCHMARK_CAPTURE(BM_PlayToFirstSample, ding, "SOUND27")->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlayToFirstSample, prompt, "SOUND1")->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlayReturns, ding, "SOUND27")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayReturns, prompt, "SOUND1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayReturns, jingle, "SOUND23")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    GameState.SoundEnabled = true;
    if (!SoundOutput().Open()) {
        std::fprintf(stderr, "no audio device: set SDL_AUDIODRIVER=dummy or disk\n");
        return 1;
    }
    const kw::DeviceFormat format = *SoundOutput().Format();
    std::printf("device: %d Hz, %d channels, %d frames per buffer\n", format.rate, format.channels,
                kw::AudioOutput::kBufferFrames);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
