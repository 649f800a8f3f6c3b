#include "media/audio_output.h"

#include <SDL.h>

#include <algorithm>

namespace kw {

namespace {

// The sound's frames as signed 16-bit samples in the device's channel layout: a mono sound
// feeds both sides, a stereo sound on a mono device is mixed down.
std::vector<std::int16_t> Decode(const WaveSound& sound, std::size_t channels) {
    const std::size_t sampleBytes = sound.bits / 8;
    auto sample = [&](std::size_t frame, std::size_t channel) -> int {
        const std::size_t at = (frame * sound.channels + channel) * sampleBytes;
        if (sampleBytes == 1) return (sound.data[at] - 128) * 256;
        return static_cast<std::int16_t>(sound.data[at] | sound.data[at + 1] << 8);
    };
    const std::size_t frames = sound.Frames();
    std::vector<std::int16_t> out(frames * channels);
    for (std::size_t f = 0; f < frames; ++f) {
        for (std::size_t c = 0; c < channels; ++c) {
            const int value = sound.channels == channels ? sample(f, c)
                              : sound.channels == 1  ? sample(f, 0)
                                                     : (sample(f, 0) + sample(f, 1)) / 2;
            out[f * channels + c] = static_cast<std::int16_t>(value);
        }
    }
    return out;
}

void RenderFrom(void* self, Uint8* stream, int length) {
    const std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                                      static_cast<std::size_t>(length) / sizeof(std::int16_t));
    static_cast<AudioOutput*>(self)->Render(out);
}

}  // namespace

std::vector<std::int16_t> ConvertForDevice(const WaveSound& sound, DeviceFormat device) {
    const auto channels = static_cast<std::size_t>(device.channels);
    std::vector<std::int16_t> in = Decode(sound, channels);
    const std::size_t inFrames = sound.Frames();
    const std::uint64_t inRate = sound.rate;
    const auto outRate = static_cast<std::uint64_t>(device.rate);
    if (inFrames == 0 || inRate == outRate) return in;

    // Rounded up, so that the last input frame is reached as well.
    const auto outFrames = static_cast<std::size_t>((inFrames * outRate + inRate - 1) / inRate);
    std::vector<std::int16_t> out(outFrames * channels);
    // Output frame i lies at input frame i * inRate / outRate = before + fraction / outRate,
    // between `before` and the frame after it; the last frame has none after it.
    std::size_t before = 0;
    std::uint64_t fraction = 0;
    for (std::size_t i = 0; i < outFrames; ++i) {
        const std::size_t after = std::min(before + 1, inFrames - 1);
        for (std::size_t c = 0; c < channels; ++c) {
            const std::int64_t a = in[before * channels + c];
            const std::int64_t b = in[after * channels + c];
            out[i * channels + c] = static_cast<std::int16_t>(a + (b - a) * static_cast<std::int64_t>(fraction) /
                                                                      static_cast<std::int64_t>(outRate));
        }
        for (fraction += inRate; fraction >= outRate; fraction -= outRate) ++before;
    }
    return out;
}

AudioOutput::AudioOutput() = default;

AudioOutput::AudioOutput(DeviceFormat format) : openTried_(true), format_(format) {}

AudioOutput::~AudioOutput() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open() {
    if (openTried_) return format_.has_value();
    openTried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedFormat.rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(kWantedFormat.channels);
    wanted.samples = kBufferFrames;
    wanted.callback = RenderFrom;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Any rate will do, our own conversion follows it; samples stay 16-bit stereo.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    format_ = DeviceFormat{obtained.freq, obtained.channels};
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::Play(const WaveSound& sound) {
    if (!Open()) return;
    std::vector<std::int16_t> next = ConvertForDevice(sound, *format_);
    Lock();
    playing_.swap(next);
    position_ = 0;
    Unlock();
    // `next` now holds the cut-off sound and is freed here, outside the device's reach.
}

void AudioOutput::Render(std::span<std::int16_t> out) {
    const std::size_t count = std::min(out.size(), playing_.size() - position_);
    if (position_ == 0 && count > 0) soundsHeard_.fetch_add(1, std::memory_order_release);
    std::copy_n(playing_.begin() + static_cast<std::ptrdiff_t>(position_), count, out.begin());
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(count), out.end(), std::int16_t{0});
    position_ += count;
}

void AudioOutput::Lock() {
    if (device_ != 0) SDL_LockAudioDevice(device_);
}

void AudioOutput::Unlock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

}  // namespace kw
