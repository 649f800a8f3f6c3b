#pragma once
// Starts a built-in sound by its name ("SOUND7") and returns at once; a new sound cuts off
// the one that is playing. Nothing happens when sound is off, the name is unknown or there
// is no audio device.
#include <string_view>

namespace kw {
class AudioOutput;
}

void PlayResourceSound(std::string_view name);

// The one voice every sound goes to: the audio device, unless another output listens in
// its place (the tests hear the game this way). nullptr gives the device back.
kw::AudioOutput& SoundOutput();
void UseSoundOutput(kw::AudioOutput* output);
