#pragma once
// The pictures and sounds compiled into the program (on the page: fetched in packs), found by
// name: "SOUND7", "Image_Apfel", "Image_Vor_oben", "Kwendo" (the icon). A name is looked for
// among the lines of a recorded voice first, then in the game's language, then in German;
// what a file is, its own first bytes tell.
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "media/file_format.h"
#include "media/language.h"

namespace kw {

struct StoredFile {
    FileFormat format = FileFormat::None;
    // As stored: on the page compressed (media/compressed.h). Empty: there is none of that name.
    std::span<const std::uint8_t> bytes;
};

// The one way from a name to a file: the places that may hold it are asked in turn (a recorded
// voice's lines, the game's language's own files, German's, those every language shares), and
// the first that has it answers.
StoredFile FindStored(std::string_view name);
// What one language itself holds under that name, without falling back to German; never a
// recorded line.
StoredFile FindOwnStored(Language language, std::string_view name);

// The file itself: its stored bytes where they are whole, else made whole into `made`, which
// holds them for as long as the caller keeps it (a picture keeps only its decoded self).
std::span<const std::uint8_t> Whole(const StoredFile& stored, std::vector<std::uint8_t>& made);

// The file of that name itself, made whole once and kept for the life of the program: a sound,
// played again and again.
std::span<const std::uint8_t> FindResource(std::string_view name);
std::span<const std::uint8_t> FindOwnResource(Language language, std::string_view name);

// A recorded voice's lines by sound name ("SOUND3"), whole WAVE images, in place of the
// built-in ones; the others stay built in. Empty: the built-in voice alone.
void UseRecordedLines(std::map<std::string, std::vector<std::uint8_t>, std::less<>> lines);

// The page's: a language's recordings and worded pictures from a pack it fetched (see
// media/resource_pack.h), in place of what is built in. False, and nothing changed, when the
// bytes are not a pack.
bool UseResourcePack(Language language, std::vector<std::uint8_t> bytes);
// The same for the pictures and sounds every language shares.
bool UseSharedResourcePack(std::vector<std::uint8_t> bytes);
// The names of every resource the build labelled with that type ("BITMAP", "JPEG", "WAVE",
// "ICON"), in build order: the German set, which names everything any language has.
std::vector<std::string_view> ResourceNames(std::string_view type);

}  // namespace kw
