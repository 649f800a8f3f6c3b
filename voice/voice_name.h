#pragma once
// A voice's name is its folder's name: it may hold the letters the game's fonts draw, digits,
// spaces, '-' and '_', at most 40 characters, and nothing that could lead out of the voices'
// folder ("..", '/', '\\', a drive such as "C:").
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "media/language.h"

namespace kw {

enum class NameFault { Empty, TooLong, NotDrawn, LeadsOut };

// Why the name cannot be a voice's, or nothing when it can (UTF-8).
std::optional<NameFault> RefuseVoiceName(std::string_view name);

// The first free name of "Stimme 1", "Stimme 2", ... in that language ("Voice 1" in English).
std::string NewVoiceName(Language language, std::span<const std::string> taken);

// The first free name of "NAME", "NAME 2", "NAME 3", ... (an import of a voice whose name is taken).
std::string FreeVoiceName(std::string_view name, std::span<const std::string> taken);

}  // namespace kw
