#pragma once
// The recorder as the program opens it (kwendo --record-voice [NAME]) in place of the game's
// window: this user's own voices, SDL's microphone and speaker.
#include <optional>
#include <string>

#include "platform/sdl_backend.h"

// Shows the recorder's window for `voice` (none: a new one) and returns once it is closed.
void RunRecorder(kw::SdlBackend& backend, kw::Clock& clock, std::optional<std::string> voice);
