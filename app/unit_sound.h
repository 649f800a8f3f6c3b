#pragma once
// Starts a built-in sound by its name ("SOUND7") and returns at once; a new sound cuts off
// the one that is playing, and Form1->Pacing.SoundEndsAt says when it will have ended. Nothing
// happens when sound is off, the name is unknown or there is no audio device.
#include <functional>
#include <string_view>

namespace kw {
class AudioOutput;
}

void PlayResourceSound(std::string_view name);

// The one voice every sound goes to: the audio device, unless another output listens in
// its place (the tests hear the game this way). nullptr gives the device back.
kw::AudioOutput& SoundOutput();
void UseSoundOutput(kw::AudioOutput* output);

// Hears the name of every sound the game starts, before the output plays it (the tests
// keep a log of them this way). An empty function stops listening.
void ListenToSoundNames(std::function<void(std::string_view)> listener);
