#pragma once
// The recorder's window, for the adult who records a voice: every component a named member,
// every handler a member function. The layout is in recorder_layout.cpp, the keys in
// recorder_keys.cpp; what a take does is VoiceRecorder's.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "media/audio_capture.h"
#include "media/audio_output.h"
#include "recorder/voice_recorder.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/progress_bar.h"
#include "toolkit/shape.h"
#include "toolkit/speed_button.h"
#include "toolkit/timer.h"
#include "voice/voice_store.h"

// On the page a voice is passed on through the browser, not through a file named in a field:
// the exported file is handed to the browser as a download, and an import reads a file the
// adult picks (at most `most` bytes of it; nothing when none was picked).
struct BrowserFiles {
    std::function<void(const std::filesystem::path& exported)> handOver;
    std::function<std::optional<std::vector<std::uint8_t>>(std::size_t most)> pick;
};

// What the recorder works with: the program gives the user's own store, SDL's microphone and
// speaker; tests a scratch folder, a scripted microphone and a listening output.
struct RecorderParts {
    kw::VoiceStore store;
    kw::Microphone& microphone;
    kw::AudioOutput& speaker;
    std::optional<std::string> voice;      // the voice asked for, else a new one
    std::filesystem::path exportFolder;    // where an export goes when no file is named: the user's home
    std::optional<BrowserFiles> browser;   // the page's way of passing a voice on
    // Told each news line too: on the page screen readers, which cannot read the canvas, say it.
    std::function<void(const std::string& words)> alsoTell;
};

class TRecorder : public kw::Form {
public:
    static constexpr int kWidth = 632;
    static constexpr int kHeight = 566;

    explicit TRecorder(RecorderParts parts);

    kw::Panel* Panel_Voice;
    kw::Label* Label_Voice;
    kw::SpeedButton* SpeedButton_PreviousVoice;
    kw::Edit* Edit_Name;
    kw::SpeedButton* SpeedButton_NextVoice;
    kw::SpeedButton* SpeedButton_GameVoice;
    kw::Label* Label_GameVoice;
    kw::Panel* Panel_Lines;
    std::vector<kw::Panel*> Panel_Line;  // one row a spoken line, in SpokenLines' order
    std::vector<kw::Shape*> Shape_Mark;  // filled where the line is recorded
    std::vector<kw::Label*> Label_Line;  // the built-in voice's words
    kw::Panel* Panel_Take;
    kw::Label* Label_LineOf;
    kw::Label* Label_Words;
    kw::SpeedButton* SpeedButton_Record;
    kw::SpeedButton* SpeedButton_Listen;
    kw::SpeedButton* SpeedButton_BuiltIn;
    kw::Label* Label_Level;
    kw::ProgressBar* ProgressBar_Level;
    kw::Label* Label_State;
    kw::Label* Label_Take;
    kw::Label* Label_File;
    kw::Edit* Edit_File;
    kw::Label* Label_FileHint;
    kw::SpeedButton* SpeedButton_Export;
    kw::SpeedButton* SpeedButton_Import;
    kw::Panel* Panel_News;
    kw::Label* Label_News;
    kw::Timer* Timer_Take;

    // The handlers.
    void FormCreate(kw::Component* Sender);
    bool FormInput(const kw::InputEvent& Event);
    void Panel_LineClick(kw::Component* Sender);
    void SpeedButton_VoiceStepClick(kw::Component* Sender);
    void Edit_NameChange(kw::Component* Sender);
    void SpeedButton_GameVoiceClick(kw::Component* Sender);
    void SpeedButton_RecordClick(kw::Component* Sender);
    void SpeedButton_ListenClick(kw::Component* Sender);
    void SpeedButton_BuiltInClick(kw::Component* Sender);
    void SpeedButton_ExportClick(kw::Component* Sender);
    void SpeedButton_ImportClick(kw::Component* Sender);
    void Timer_TakeTimer(kw::Component* Sender);

    const kw::VoiceRecorder& Recorder() const { return recorder_; }
    // The line chosen, as an index into SpokenLines.
    int ChosenLine() const { return chosen_; }
    // Where Tab has brought the keyboard: the list of lines, a field or a button.
    kw::Control* KeyStop() const { return KeyStops()[static_cast<std::size_t>(keyStop_)]; }

private:
    friend struct RecorderLayout;
    void Build();
    void BindEvents();
    void ChooseLine(int index);
    void ChooseVoice(const std::string& name);
    void ShowMarks();
    void ShowGameVoice();
    void ShowState();
    void ShowNews();
    void Tell(const std::string& words, bool fault);
    bool NameRefused();
    std::filesystem::path FileNamed() const;
    std::vector<kw::Control*> KeyStops() const;
    void MoveKeyStop(int by);
    void ShowKeyStop(bool framed);

    RecorderParts parts_;
    kw::VoiceRecorder recorder_;
    std::vector<std::string> voices_;  // the voices there are
    int chosen_ = 0;
    int keyStop_ = 0;
};
