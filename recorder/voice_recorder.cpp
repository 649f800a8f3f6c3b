#include "recorder/voice_recorder.h"

#include <algorithm>
#include <cmath>

#include "media/resources.h"
#include "media/wave.h"
#include "voice/take.h"
#include "voice/wave_image.h"

namespace kw {

namespace {

// The take is judged in frames of 10 ms. A frame is speech where it is louder than a quiet
// room can be (-40 dB of full scale), and four times as loud as the quietest frame of the
// take (the room as this microphone hears it); three such frames in a row, and speech has
// begun: a click or a knock does not start the count of quiet. A room is never taken to be
// louder than -46 dB: a voice heard from the first frame on is no room.
constexpr int kFramesASecond = 100;
constexpr double kQuietestSpeech = 0.01;
constexpr double kAboveTheRoom = 4;
constexpr double kLoudestRoom = 0.005;
constexpr int kSpeechFrames = 3;
// The meter shows the loudest sample of the last frames, from -60 dB (nothing) to full scale.
constexpr double kMeterRangeDb = 60;

RecorderNews NewsOf(WriteFault fault) {
    switch (fault) {
        case WriteFault::DiskFull:
            return RecorderNews::DiskFull;
        case WriteFault::NotAllowed:
            return RecorderNews::NotAllowed;
        case WriteFault::Other:
            break;
    }
    return RecorderNews::NotWritten;
}

}  // namespace

VoiceRecorder::VoiceRecorder(const VoiceStore& store, Microphone& microphone, AudioOutput& speaker)
    : store_(store), microphone_(microphone), speaker_(speaker), line_(&SpokenLines().front()) {}

void VoiceRecorder::RecordOrStop(Micros now) {
    if (Taking())
        End();
    else
        Begin(now);
}

void VoiceRecorder::Begin(Micros now) {
    // The speaker is quiet while the microphone listens: it would hear the game's own voice.
    speaker_.Stop();
    news_ = RecorderNews::None;
    level_ = 0;
    if (!microphone_.Start()) {
        state_ = RecorderState::Idle;
        news_ = microphone_.Refused() ? RecorderNews::NotListening : RecorderNews::NoMicrophone;
        return;
    }
    state_ = RecorderState::WaitingForSpeech;
    begun_ = now;
    heard_.clear();
    judged_ = 0;
    room_ = kLoudestRoom;
    loudInARow_ = 0;
    quietFrames_ = 0;
}

void VoiceRecorder::Tick(Micros now) {
    if (state_ == RecorderState::Listening && now >= playedUntil_) state_ = RecorderState::Idle;
    if (!Taking()) return;
    if (!microphone_.TakeHeard(heard_)) {
        microphone_.Stop();
        heard_.clear();
        level_ = 0;
        state_ = RecorderState::Idle;
        news_ = RecorderNews::MicrophoneGone;
        return;
    }
    Hear();
    const bool quietAfterSpeech = state_ == RecorderState::Recording &&
                                  static_cast<Micros>(quietFrames_) * (1'000'000 / kFramesASecond) >= kQuietThatEnds;
    if (quietAfterSpeech || now - begun_ >= kLongestTake) End();
}

// Judges the whole frames heard since the last look.
void VoiceRecorder::Hear() {
    const std::size_t frame = static_cast<std::size_t>(std::max(1, microphone_.Rate() / kFramesASecond));
    float peak = 0;
    for (; judged_ + frame <= heard_.size(); judged_ += frame) {
        double power = 0;
        for (std::size_t i = judged_; i < judged_ + frame; ++i) {
            power += double{heard_[i]} * heard_[i];
            peak = std::max(peak, std::abs(heard_[i]));
        }
        const double rms = std::sqrt(power / static_cast<double>(frame));
        room_ = std::min({room_, rms, kLoudestRoom});
        const bool speech = rms >= std::max(kQuietestSpeech, kAboveTheRoom * room_);
        if (state_ == RecorderState::WaitingForSpeech) {
            loudInARow_ = speech ? loudInARow_ + 1 : 0;
            if (loudInARow_ >= kSpeechFrames) state_ = RecorderState::Recording;
        } else {
            quietFrames_ = speech ? 0 : quietFrames_ + 1;
        }
    }
    const double db = 20 * std::log10(std::max(peak, 1e-6f));
    level_ = std::clamp((db + kMeterRangeDb) / kMeterRangeDb, 0.0, 1.0);
}

void VoiceRecorder::End() {
    const bool there = microphone_.TakeHeard(heard_);
    const int rate = microphone_.Rate();
    microphone_.Stop();
    level_ = 0;
    std::vector<float> heard = std::move(heard_);
    heard_.clear();
    if (!there) {
        state_ = RecorderState::Idle;
        news_ = RecorderNews::MicrophoneGone;
        return;
    }
    Keep(std::move(heard), rate);
}

void VoiceRecorder::Keep(std::vector<float> heard, int rate) {
    const MadeTake made = MakeTakeGood(heard, rate, *line_, BuiltInLoudness(*line_));
    speechLength_ = made.speechLength;
    if (made.verdict != TakeVerdict::Good) {
        state_ = RecorderState::Refused;
        news_ = made.verdict == TakeVerdict::TooLong ? RecorderNews::TooLong : RecorderNews::NoSpeech;
        return;
    }
    const std::vector<std::uint8_t> wave = WaveImage(made.samples, kTakeRate);
    state_ = RecorderState::Idle;
    if (const auto fault = store_.Keep(voice_, *line_, wave)) {
        news_ = NewsOf(*fault);
        return;
    }
    keptBytes_ = wave.size();
    news_ = RecorderNews::Kept;
}

void VoiceRecorder::Listen(Micros now) {
    if (Taking()) return;
    const auto take = store_.Read(voice_, *line_);
    if (!take) {
        news_ = RecorderNews::NoTake;
        return;
    }
    Play(*take, now);
}

void VoiceRecorder::ListenToBuiltIn(Micros now) {
    if (Taking()) return;
    Play(FindResource(line_->sound), now);
}

void VoiceRecorder::Play(std::span<const std::uint8_t> wave, Micros now) {
    const auto sound = ReadWave(wave);
    if (!sound || sound->Frames() == 0) {
        news_ = RecorderNews::NoTake;
        return;
    }
    news_ = RecorderNews::None;
    speaker_.Play(*sound);
    state_ = RecorderState::Listening;
    playedUntil_ = now + static_cast<Micros>(sound->Frames()) * 1'000'000 / sound->rate;
}

}  // namespace kw
