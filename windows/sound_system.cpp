// Windows: SDL's own drivers (WASAPI, else DirectSound) answer for the devices; no sound
// server to ask beforehand, no library to quiet.
#include "media/sound_system.h"

namespace kw {

bool SoundServerWithoutSink() { return false; }

void QuietSoundLibrary() {}

}  // namespace kw
