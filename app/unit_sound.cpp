#include "app/unit_sound.h"

#include "app/form1.h"
#include "game/rules/game_state.h"
#include "media/audio_output.h"
#include "media/resources.h"
#include "media/wave.h"
#include "toolkit/application.h"

namespace {

kw::AudioOutput* listener = nullptr;
std::function<void(std::string_view)> nameListener;

}  // namespace

kw::AudioOutput& SoundOutput() {
    static kw::AudioOutput device;  // opened at the first sound
    return listener ? *listener : device;
}

void UseSoundOutput(kw::AudioOutput* output) { listener = output; }

void ListenToSoundNames(std::function<void(std::string_view)> listener) { nameListener = std::move(listener); }

void PlayResourceSound(std::string_view name) {
    if (!GameState.SoundEnabled) return;
    if (nameListener) nameListener(name);
    const auto image = kw::FindResource(name);
    if (image.empty()) return;
    const auto sound = kw::ReadWave(image);
    if (!sound) return;
    SoundOutput().Play(*sound);
    // Told by the window's clock; without a window nobody waits for the voice.
    if (!kw::Application.MainForm()) return;
    const kw::Micros length = static_cast<kw::Micros>(sound->Frames()) * 1000000 / sound->rate;
    Form1->Pacing.SoundEndsAt = kw::Application.GetClock().Now() + length;
}
