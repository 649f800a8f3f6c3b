#include "recorder/run_recorder.h"

#include "recorder/recorder_window.h"
#include "toolkit/application.h"
#include "toolkit/platform.h"

void RunRecorder(kw::SdlBackend& backend, kw::Clock& clock, std::optional<std::string> voice) {
    // Both opened only when a take begins or a line plays.
    kw::AudioCapture microphone;
    kw::AudioOutput speaker(clock);
    backend.OnAudioDevicesChanged([&speaker] { speaker.DevicesChanged(); });
    const std::string home = kw::platform::HomeFolder();
    TRecorder* window = nullptr;
    kw::Application.CreateForm(window, RecorderParts{kw::VoiceStore::OfThisUser(), microphone, speaker, std::move(voice),
                                                     std::u8string(home.begin(), home.end())});
    backend.SetSurround(window->Color());
    kw::Application.Run();
    kw::Application.DestroyMainForm();
}
