#pragma once
// What the recorder does, apart from its window: a take of the chosen line from the
// microphone, ended by hand or by itself after a second of quiet once speech has begun, made
// good and kept in the voice's folder, or refused with the earlier take kept; the take or the
// built-in line played to listen to. The window's clock drives it: Tick takes what the
// microphone has heard since the last tick.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "media/audio_capture.h"
#include "media/audio_output.h"
#include "toolkit/clock.h"
#include "voice/spoken_lines.h"
#include "voice/voice_store.h"

namespace kw {

enum class RecorderState {
    Idle,
    WaitingForSpeech,  // the microphone listens, nobody has spoken yet
    Recording,         // speech has begun: a second of quiet ends the take
    Refused,           // the last take was not kept; the earlier one stays
    Listening,         // a take or the built-in line plays
};

// What the last step came to, for the window to say in words.
enum class RecorderNews {
    None,
    Kept,            // the take is the line's now
    NoSpeech,        // refused: nothing in it sounded like speech
    TooLong,         // refused: longer than the line may last
    NoMicrophone,    // there is none to record with
    NotListening,    // the microphone was not allowed (the adult or the browser said no)
    MicrophoneGone,  // it went away during the take, which was dropped
    DiskFull,        // the take could not be kept (the earlier one stays)
    NotAllowed,
    NotWritten,
    NoTake,          // nothing recorded to listen to
};

class VoiceRecorder {
public:
    // Once speech has begun, this much quiet ends the take.
    static constexpr Micros kQuietThatEnds = 1'000'000;
    // However it goes, a take ends after this long.
    static constexpr Micros kLongestTake = 15'000'000;

    VoiceRecorder(const VoiceStore& store, Microphone& microphone, AudioOutput& speaker);

    // The voice the takes are kept for (its folder is made with its first take), and the line
    // the next take is of.
    void SetVoice(std::string name) { voice_ = std::move(name); }
    const std::string& Voice() const { return voice_; }
    void Choose(const SpokenLine& line) { line_ = &line; }
    const SpokenLine& Line() const { return *line_; }

    RecorderState State() const { return state_; }
    RecorderNews News() const { return news_; }
    // A take is going on.
    bool Taking() const { return state_ == RecorderState::WaitingForSpeech || state_ == RecorderState::Recording; }
    // The speech of the last take judged, once trimmed (kept, or refused as too long), and the
    // size of the last file kept.
    Micros SpeechLength() const { return speechLength_; }
    std::size_t KeptBytes() const { return keptBytes_; }
    // How loud the microphone was over its last few hundredths of a second: 0 (quiet) to 1.
    double Level() const { return level_; }

    // Begins a take (stopping what plays), or ends the one going on and judges it.
    void RecordOrStop(Micros now);
    // Plays the chosen line's take, or the built-in voice's line in the window's language.
    void Listen(Micros now);
    void ListenToBuiltIn(Micros now);
    // Takes what the microphone has heard: the take ends by itself after a second of quiet
    // that follows speech, or at its longest; listening ends when the sound has played.
    void Tick(Micros now);

private:
    void Begin(Micros now);
    void End();
    void Keep(std::vector<float> heard, int rate);
    void Hear();
    void Play(std::span<const std::uint8_t> wave, Micros now);

    const VoiceStore& store_;
    Microphone& microphone_;
    AudioOutput& speaker_;
    std::string voice_;
    const SpokenLine* line_;
    RecorderState state_ = RecorderState::Idle;
    RecorderNews news_ = RecorderNews::None;
    Micros speechLength_ = 0;
    std::size_t keptBytes_ = 0;
    double level_ = 0;

    // The take going on: what was heard, how far its 10 ms frames are judged, the quietest
    // frame so far (the room), speech frames in a row, quiet frames in a row since speech.
    Micros begun_ = 0;
    std::vector<float> heard_;
    std::size_t judged_ = 0;
    double room_ = 0;
    int loudInARow_ = 0;
    std::size_t quietFrames_ = 0;
    Micros playedUntil_ = 0;
};

}  // namespace kw
