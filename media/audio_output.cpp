#include "media/audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace kw {

namespace {

// One sample of the sound as signed 16 bits, for the given output channel: a mono sound
// feeds both sides, a stereo sound on a mono device is mixed down.
int SampleFor(const WaveSound& sound, std::size_t frame, int channel, int deviceChannels) {
    auto raw = [&](int c) {
        const std::size_t at = frame * sound.FrameBytes() + static_cast<std::size_t>(c) * (sound.bits / 8);
        if (sound.bits == 8) return (sound.data[at] - 128) * 256;
        return static_cast<int>(static_cast<std::int16_t>(sound.data[at] | sound.data[at + 1] << 8));
    };
    if (sound.channels == deviceChannels) return raw(channel);
    if (sound.channels == 1) return raw(0);
    return (raw(0) + raw(1)) / 2;
}

void RenderFrom(void* self, Uint8* stream, int length) {
    const std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                                      static_cast<std::size_t>(length) / sizeof(std::int16_t));
    static_cast<AudioOutput*>(self)->Render(out);
}

}  // namespace

std::vector<std::int16_t> ConvertForDevice(const WaveSound& sound, DeviceFormat device) {
    const std::size_t inFrames = sound.Frames();
    if (inFrames == 0) return {};
    const std::uint64_t inRate = sound.rate;
    const std::uint64_t outRate = static_cast<std::uint64_t>(device.rate);
    // Rounded up, so that the last input frame is reached as well.
    const std::size_t outFrames = static_cast<std::size_t>((inFrames * outRate + inRate - 1) / inRate);
    const auto channels = static_cast<std::size_t>(device.channels);

    std::vector<std::int16_t> out(outFrames * channels);
    for (std::size_t i = 0; i < outFrames; ++i) {
        // Linear interpolation between the two input frames around this output frame.
        const std::uint64_t where = i * inRate;
        const std::size_t before = static_cast<std::size_t>(where / outRate);
        const std::size_t after = std::min(before + 1, inFrames - 1);
        const auto fraction = static_cast<std::int64_t>(where % outRate);
        for (std::size_t c = 0; c < channels; ++c) {
            const std::int64_t a = SampleFor(sound, before, static_cast<int>(c), device.channels);
            const std::int64_t b = SampleFor(sound, after, static_cast<int>(c), device.channels);
            out[i * channels + c] =
                static_cast<std::int16_t>(a + (b - a) * fraction / static_cast<std::int64_t>(outRate));
        }
    }
    return out;
}

AudioOutput::AudioOutput() : useDevice_(true) {}

AudioOutput::AudioOutput(DeviceFormat format) : useDevice_(false), openTried_(true), format_(format) {}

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
