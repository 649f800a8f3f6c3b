#include "media/sound_stream.h"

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

}  // namespace

SoundStream::SoundStream(const WaveSound& sound, DeviceFormat device)
    : channels_(std::min<std::size_t>(sound.channels, static_cast<std::size_t>(device.channels))),
      deviceChannels_(static_cast<std::size_t>(device.channels)),
      soundFrames_(sound.Frames()) {
    // A stereo sound for a mono device is mixed down.
    frames_.resize((soundFrames_ + kRunOutFrames) * channels_, 0.0f);
    for (std::size_t f = 0; f < soundFrames_; ++f) {
        for (std::size_t c = 0; c < channels_; ++c) {
            const int value = sound.channels == channels_ ? Sample(sound, f, c)
                                                          : (Sample(sound, f, 0) + Sample(sound, f, 1)) / 2;
            frames_[f * channels_ + c] = static_cast<float>(value) / 32768.0f;
        }
    }
    const auto inRate = std::uint64_t{sound.rate};
    const auto outRate = static_cast<std::uint64_t>(device.rate);
    if (inRate == outRate) {
        left_ = soundFrames_;
        return;
    }
    ratio_ = static_cast<double>(outRate) / static_cast<double>(inRate);
    int error = 0;
    if (src_is_valid_ratio(ratio_)) converter_ = src_new(SRC_SINC_FASTEST, static_cast<int>(channels_), &error);
    if (converter_) left_ = static_cast<std::size_t>((soundFrames_ * outRate + inRate - 1) / inRate);
}

SoundStream::~SoundStream() {
    if (converter_) src_delete(converter_);
}

// Up to `frames` frames of the sound at the device's rate into piece_; how many came.
std::size_t SoundStream::Convert(std::size_t frames) {
    const std::size_t available = frames_.size() / channels_ - taken_;
    if (!converter_) {
        const std::size_t n = std::min(frames, available);
        std::copy_n(frames_.begin() + static_cast<std::ptrdiff_t>(taken_ * channels_), n * channels_, piece_.begin());
        taken_ += n;
        return n;
    }
    // All that is left goes in every time: the converter then gives the same frames
    // whatever pieces they are asked for in.
    SRC_DATA job{};
    job.data_in = frames_.data() + taken_ * channels_;
    job.input_frames = static_cast<long>(available);
    job.data_out = piece_.data();
    job.output_frames = static_cast<long>(frames);
    job.src_ratio = ratio_;
    job.end_of_input = 1;
    if (src_process(converter_, &job) != 0) return 0;
    taken_ += static_cast<std::size_t>(job.input_frames_used);
    return static_cast<std::size_t>(job.output_frames_gen);
}

std::size_t SoundStream::Next(std::span<std::int16_t> out) {
    const std::size_t wanted = std::min(out.size() / deviceChannels_, left_);
    std::size_t done = 0;
    while (done < wanted) {
        const std::size_t got = Convert(std::min(wanted - done, kPieceFrames));
        if (got == 0) break;
        src_float_to_short_array(piece_.data(), samples_.data(), static_cast<int>(got * channels_));
        std::int16_t* to = out.data() + done * deviceChannels_;
        if (channels_ == deviceChannels_)
            std::copy_n(samples_.begin(), got * channels_, to);
        else  // a mono sound feeds both sides
            for (std::size_t f = 0; f < got; ++f) to[2 * f] = to[2 * f + 1] = samples_[f];
        done += got;
    }
    left_ = done < wanted ? 0 : left_ - done;  // a converter that gave out early has no more
    return done;
}

std::vector<std::int16_t> ConvertForDevice(const WaveSound& sound, DeviceFormat device) {
    SoundStream stream(sound, device);
    std::vector<std::int16_t> out(stream.FramesLeft() * static_cast<std::size_t>(device.channels));
    out.resize(stream.Next(out) * static_cast<std::size_t>(device.channels));
    return out;
}

}  // namespace kw
