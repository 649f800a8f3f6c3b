#pragma once
// The game speaking with a recorded voice: its lines take the place of the built-in ones
// (media/resources.h asks them first). A line the voice lacks plays the built-in one; a file
// that cannot be read is told once, on `told`, and the built-in line plays instead.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "voice/voice_store.h"

namespace kw {

// The voice asked for on the command line (or the page's address), else the store's setting;
// where that voice does not exist, one line on `told` and the built-in voice. Returns the
// name of the voice the game now speaks with, if any.
std::optional<std::string> SpeakWithVoice(const VoiceStore& store, const std::optional<std::string>& asked,
                                          std::ostream& told);

// A voice's files by their names in its folder ("number-03.wav"), as read by whoever keeps them.
using VoiceFiles = std::map<std::string, std::vector<std::uint8_t>, std::less<>>;

// The same for a voice whose files the caller has read itself (the page reads them from the
// browser's storage): `files` is nothing where there is no voice of that name. Each line told
// goes to `tell`, ended by its newline (the page's program carries no streams).
std::optional<std::string> SpeakWithVoiceFiles(const std::string& name, const std::optional<VoiceFiles>& files,
                                               const std::function<void(const std::string& line)>& tell);

}  // namespace kw
