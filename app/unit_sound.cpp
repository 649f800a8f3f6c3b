#include "app/unit_sound.h"

#include "game/game_state.h"
#include "media/audio_output.h"
#include "media/resources.h"
#include "media/wave.h"

namespace {

kw::AudioOutput* listener = nullptr;

}  // namespace

kw::AudioOutput& SoundOutput() {
    static kw::AudioOutput device;  // opened at the first sound
    return listener ? *listener : device;
}

void UseSoundOutput(kw::AudioOutput* output) { listener = output; }

void PlayResourceSound(std::string_view name) {
    if (!GameState.SoundEnabled) return;
    const auto image = kw::FindResource("WAVE", name);
    if (image.empty()) return;
    const auto sound = kw::ReadWave(image);
    if (!sound) return;
    SoundOutput().Play(*sound);
}
