// Kwendo: find the spoken number.
#include <future>
#include <iostream>

#include "app/command_line.h"
#include "app/form1.h"
#include "app/unit_sound.h"
#include "media/audio_output.h"
#include "media/pictures.h"
#include "toolkit/application.h"
#include "toolkit/platform.h"
#include "toolkit/sdl_backend.h"

int main(int argc, char* argv[]) {
    const CommandLine command = ParseCommandLine(argc, argv);
    if (command.action != CommandLine::Action::Play) return AnswerCommandLine(command, std::cout, std::cerr);
    kw::SetLanguage(kw::ChooseLanguage(command.language, kw::platform::DesktopLanguages()));
    SetAccess(command.access);
    // The pictures decode on a second thread while the window system starts up.
    auto pictures = std::async(std::launch::async, kw::DecodeBuiltInPictures);
    kw::SystemClock clock;
    kw::SdlBackend backend(clock, "Kwendo");
    if (!backend.HasDisplay()) return 1;
    backend.OnAudioDevicesChanged([] { SoundOutput().DevicesChanged(); });
    backend.SetFit(command.scale, command.fullScreen);
    kw::Application.Initialize(backend, clock);
    kw::Application.SetTitle("Kwendo");
    pictures.wait();
    kw::Application.CreateForm(Form1);
    backend.SetSurround(Form1->Color());
    kw::Application.Run();
    kw::Application.DestroyMainForm();
    return 0;
}
