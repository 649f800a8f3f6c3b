// The browser: its audio is the page's, with no sound server to ask and no library to quiet.
#include "toolkit/platform.h"

namespace kw::platform {

bool SoundSystemReady() { return true; }

}  // namespace kw::platform
