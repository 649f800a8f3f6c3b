#include "media/audio_output.h"

#include <SDL.h>
#include <samplerate.h>

#include <algorithm>

namespace kw {

namespace {

// Silence after the sound's end lets the converter's filter run out over its last frames.
constexpr std::size_t kRunOutFrames = 16;

int Sample(const WaveSound& sound, std::size_t frame, std::size_t channel) {
    const std::size_t sampleBytes = sound.bits / 8;
    const std::size_t at = (frame * sound.channels + channel) * sampleBytes;
    if (sampleBytes == 1) return (sound.data[at] - 128) * 256;
    return static_cast<std::int16_t>(sound.data[at] | sound.data[at + 1] << 8);
}

// The sound's frames as signed 16-bit samples with `channels` channels, no more than the
// sound has: a stereo sound for a mono device is mixed down.
std::vector<std::int16_t> Decode(const WaveSound& sound, std::size_t channels) {
    const std::size_t frames = sound.Frames();
    std::vector<std::int16_t> out(frames * channels);
    for (std::size_t f = 0; f < frames; ++f) {
        for (std::size_t c = 0; c < channels; ++c) {
            const int value = sound.channels == channels ? Sample(sound, f, c) : (Sample(sound, f, 0) + Sample(sound, f, 1)) / 2;
            out[f * channels + c] = static_cast<std::int16_t>(value);
        }
    }
    return out;
}

// To the device's rate with libsamplerate's band-limited converter, so that no images of the
// voice sound above the recording's highest pitch. The count follows the rate ratio, rounded
// up, so that the last frame is reached as well.
std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& in, std::size_t channels, std::uint64_t inRate,
                                   std::uint64_t outRate) {
    const double ratio = static_cast<double>(outRate) / static_cast<double>(inRate);
    if (!src_is_valid_ratio(ratio)) return {};
    const std::size_t inFrames = in.size() / channels;
    const auto outFrames = static_cast<std::size_t>((inFrames * outRate + inRate - 1) / inRate);
    std::vector<float> from(in.size() + kRunOutFrames * channels, 0.0f);
    src_short_to_float_array(in.data(), from.data(), static_cast<int>(in.size()));
    std::vector<float> to(outFrames * channels);
    SRC_DATA job{};
    job.data_in = from.data();
    job.input_frames = static_cast<long>(from.size() / channels);
    job.data_out = to.data();
    job.output_frames = static_cast<long>(outFrames);
    job.src_ratio = ratio;
    job.end_of_input = 1;
    if (src_simple(&job, SRC_SINC_FASTEST, static_cast<int>(channels)) != 0) return {};
    std::vector<std::int16_t> out(to.size());
    src_float_to_short_array(to.data(), out.data(), static_cast<int>(out.size()));
    return out;
}

// A mono sound feeds both sides of a stereo device.
std::vector<std::int16_t> BothSides(const std::vector<std::int16_t>& mono) {
    std::vector<std::int16_t> out(mono.size() * 2);
    for (std::size_t f = 0; f < mono.size(); ++f) out[2 * f] = out[2 * f + 1] = mono[f];
    return out;
}

Clock& SystemTime() {
    static SystemClock clock;
    return clock;
}

void RenderFrom(void* self, Uint8* stream, int length) {
    const std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                                      static_cast<std::size_t>(length) / sizeof(std::int16_t));
    static_cast<AudioOutput*>(self)->Render(out);
}

}  // namespace

std::vector<std::int16_t> ConvertForDevice(const WaveSound& sound, DeviceFormat device) {
    const std::size_t channels = std::min<std::size_t>(sound.channels, static_cast<std::size_t>(device.channels));
    std::vector<std::int16_t> samples = Decode(sound, channels);
    if (!samples.empty() && sound.rate != static_cast<std::uint32_t>(device.rate))
        samples = Resample(samples, channels, sound.rate, static_cast<std::uint64_t>(device.rate));
    if (channels == 1 && device.channels == 2) samples = BothSides(samples);
    return samples;
}

AudioOutput::AudioOutput() : AudioOutput(SystemTime()) {}

AudioOutput::AudioOutput(Clock& clock) : clock_(&clock) {}

AudioOutput::AudioOutput(DeviceFormat format) : format_(format) {}

AudioOutput::~AudioOutput() {
    Close();
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open() {
    if (!clock_) return true;
    // SDL stops a device for good when it goes away (unplugged, its server gone).
    if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) Close();
    if (device_ != 0) return true;
    if (clock_->Now() < nextTry_) return false;
    nextTry_ = clock_->Now() + kRetryPause;
    return OpenDevice();
}

void AudioOutput::DevicesChanged() {
    if (!clock_) return;
    nextTry_ = clock_->Now();
    Open();
}

bool AudioOutput::OpenDevice() {
    // Started once and kept, so that SDL reports devices as they come and go.
    if (!audioStarted_ && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audioStarted_ = true;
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
    if (device_ == 0) return false;
    format_ = DeviceFormat{obtained.freq, obtained.channels};
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::Close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    format_.reset();
    // What was cut off by the loss stays cut off; the next sound starts afresh.
    playing_.clear();
    position_ = 0;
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
