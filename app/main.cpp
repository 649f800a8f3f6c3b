// Kwendo: find the spoken number.
#include <iostream>
#include <sstream>

#include "app/command_line.h"
#include "app/form1.h"
#include "app/passed_voice.h"
#include "app/unit_sound.h"
#include "media/audio_output.h"
#include "platform/sdl_backend.h"
#include "recorder/run_recorder.h"
#include "toolkit/application.h"
#include "toolkit/platform.h"
#include "voice/game_voice.h"

int main(int argc, char* argv[]) {
    const CommandLine command = ParseCommandLine(argc, argv);
    if (command.action != CommandLine::Action::Play && command.action != CommandLine::Action::RecordVoice) {
        std::ostringstream answer, problem;
        const bool passing = command.action == CommandLine::Action::ExportVoice ||
                             command.action == CommandLine::Action::ImportVoice;
        const int status = passing ? PassVoice(command, kw::VoiceStore::OfThisUser(), answer, problem)
                                   : AnswerCommandLine(command, answer, problem);
        if (!answer.str().empty()) kw::platform::ShowCommandLineAnswer(answer.str(), false);
        if (!problem.str().empty()) kw::platform::ShowCommandLineAnswer(problem.str(), true);
        return status;
    }
    kw::SetLanguage(kw::ChooseLanguage(command.language, kw::platform::DesktopLanguages()));
    SetAccess(command.access);
    kw::SystemClock clock;
    kw::Application.SetTitle("Kwendo");
    kw::SdlBackend backend(clock, kw::Application.Title());
    if (!backend.HasDisplay()) return 1;
    backend.SetFit(command.scale, command.fullScreen);
    kw::Application.Initialize(backend, clock);
    if (command.action == CommandLine::Action::RecordVoice) {
        // The recorder plays the built-in lines beside the takes: no recorded voice in their place.
        RunRecorder(backend, clock, command.voiceToRecord);
        return 0;
    }
    kw::SpeakWithVoice(kw::VoiceStore::OfThisUser(), command.voice, std::cerr);
    backend.OnAudioDevicesChanged([] { SoundOutput().DevicesChanged(); });
    kw::Application.CreateForm(Form1);
    backend.SetSurround(Form1->Color());
    kw::Application.Run();
    kw::Application.DestroyMainForm();
    return 0;
}
