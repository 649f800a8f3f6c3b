#pragma once
// The recorder's window on the headless backend and the manual clock, with a store in a
// scratch folder, a scripted microphone and a speaker that plays to no device but is heard
// by the test.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "media/audio_output.h"
#include "media/language.h"
#include "recorder/recorder_texts.h"
#include "recorder/recorder_window.h"
#include "recorder/scripted_microphone.h"
#include "recorder/said.h"
#include "toolkit/application.h"
#include "toolkit/headless_backend.h"
#include "voice/scratch_folder.h"
#include "voice/take.h"

class RecorderTest : public ::testing::Test {
protected:
    static constexpr kw::DeviceFormat kSpeakerFormat{kw::kTakeRate, 1};

    void SetUp() override { Open(); }
    void TearDown() override {
        kw::Application.DestroyMainForm();
        kw::SetLanguage(kw::Language::German);
    }

    // The recorder opened afresh (as the program starts it), in `language`, for `voice`.
    void Open(std::optional<std::string> voice = std::nullopt, kw::Language language = kw::Language::German) {
        kw::Application.DestroyMainForm();
        kw::SetLanguage(language);
        kw::Application.Initialize(backend, clock);
        kw::Application.CreateForm(window, RecorderParts{store, microphone, speaker, std::move(voice), home.Path(), browser, alsoTell});
        kw::Application.ShowMainForm();
        kw::Application.ProcessMessages();
    }

    // Handles what comes until the clock reaches `until`.
    void RunUntil(kw::Micros until) {
        backend.Schedule(until, {kw::InputEvent::Kind::Expose});
        while (backend.Scheduled() > 0 && kw::Application.WaitMessage()) kw::Application.ProcessMessages();
        kw::Application.ProcessMessages();
    }
    void RunFor(kw::Micros length) { RunUntil(clock.Now() + length); }
    // A key pressed now, and what it set going handled.
    void Press(kw::Key key) {
        backend.PressKey(clock.Now(), key);
        RunFor(0);
    }
    void Type(const std::string& text) {
        backend.TypeText(clock.Now(), text);
        RunFor(0);
    }
    void Click(const kw::Control* c) {
        const kw::Rect r = c->WindowRect();
        backend.ClickAt(clock.Now(), {r.x + r.w / 2, r.y + r.h / 2});
        RunFor(0);
    }
    // Records what the microphone will hear, from pressing Space until the take ends by
    // itself (at most `within`).
    void RecordSaying(Said said, int rate, kw::Micros within = kw::VoiceRecorder::kLongestTake + Ms(100)) {
        microphone.WillHear(std::move(said), rate);
        Press(kw::Key::Space);
        const kw::Micros until = clock.Now() + within;
        while (window->Recorder().Taking() && clock.Now() < until) RunFor(Ms(10));
    }

    // The stored take of a line of the voice, if any.
    std::optional<std::vector<std::uint8_t>> Kept(const std::string& voice, int line) const {
        return store.Read(voice, kw::SpokenLines()[static_cast<std::size_t>(line)]);
    }
    // Everything the speaker gives the device over the next `length`.
    std::vector<std::int16_t> Heard(kw::Micros length) {
        std::vector<std::int16_t> heard(static_cast<std::size_t>(length * kSpeakerFormat.rate / 1'000'000));
        speaker.Render(heard);
        return heard;
    }
    std::string News() const { return window->Label_News->Caption(); }
    static kw::Micros Ms(kw::Micros ms) { return ms * 1000; }

    kw::ManualClock clock;
    kw::HeadlessBackend backend{clock};
    kw::test::ScratchFolder home;  // the user's home, and the store's folder in it
    kw::VoiceStore store{home.Path() / "kwendo"};
    ScriptedMicrophone microphone{clock};
    kw::AudioOutput speaker{kSpeakerFormat};
    std::optional<BrowserFiles> browser;  // the page's: set before Open
    std::function<void(const std::string&)> alsoTell;
    TRecorder* window = nullptr;
};
