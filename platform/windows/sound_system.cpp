// Windows: SDL's own drivers (WASAPI, else DirectSound) find the devices or say there is
// none; nothing to ask beforehand, no library to quiet.
#include "toolkit/platform.h"

namespace kw::platform {

bool SoundSystemReady() { return true; }

}  // namespace kw::platform
