// The browser: its audio is the page's, with no sound server to ask and no library to quiet.
#include "media/sound_system.h"

namespace kw {

bool SoundServerWithoutSink() { return false; }

void QuietSoundLibrary() {}

}  // namespace kw
