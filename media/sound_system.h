#pragma once
// The machine's sound system, looked at before SDL's audio starts.

namespace kw {

// Whether a sound server of the PulseAudio kind runs with no sink to play on (a machine
// without a sound card, a container, a thin client). SDL 2.26's driver for such a server
// copies the name of the server's default sink without looking whether there is one, and
// so ends the program as it starts: SDL's audio must not start then.
bool SoundServerWithoutSink();

// Keeps the sound library's complaints off standard error: without a sound card, ALSA
// writes a dozen lines of them each time SDL looks for a device.
void QuietSoundLibrary();

}  // namespace kw
