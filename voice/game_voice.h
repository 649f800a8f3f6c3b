#pragma once
// The game speaking with a recorded voice: its lines take the place of the built-in ones
// (media/resources.h asks them first). A line the voice lacks plays the built-in one; a file
// that cannot be read is told once, on `told`, and the built-in line plays instead.
#include <optional>
#include <ostream>
#include <string>

#include "voice/voice_store.h"

namespace kw {

// The voice asked for on the command line (or the page's address), else the store's setting;
// where that voice does not exist, one line on `told` and the built-in voice. Returns the
// name of the voice the game now speaks with, if any.
std::optional<std::string> SpeakWithVoice(const VoiceStore& store, const std::optional<std::string>& asked,
                                          std::ostream& told);

}  // namespace kw
