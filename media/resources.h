#pragma once
// The pictures and sounds compiled into the program, found by type and name:
// FindResource("WAVE", "SOUND7"), FindResource("BITMAP", "Image_Apfel"),
// FindResource("JPEG", "Image_Vor_oben"), FindResource("ICON", "Kwendo").
// A name is looked for in the game's language first, then in German.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "media/language.h"

namespace kw {

std::span<const std::uint8_t> FindResource(std::string_view type, std::string_view name);
// Whether FindResource would find one, without making a compressed file whole.
bool HasResource(std::string_view type, std::string_view name);
// What one language itself holds under that name, without falling back to German.
std::span<const std::uint8_t> FindOwnResource(Language language, std::string_view type, std::string_view name);
// The page's: a language's recordings and worded pictures from a pack it fetched (see
// media/resource_pack.h), in place of what is built in. False, and nothing changed, when the
// bytes are not a pack.
bool UseResourcePack(Language language, std::vector<std::uint8_t> bytes);
// The same for the pictures and sounds every language shares.
bool UseSharedResourcePack(std::vector<std::uint8_t> bytes);
// The names of every resource of one type, in build order: the German set, which names
// everything any language has.
std::vector<std::string_view> ResourceNames(std::string_view type);

}  // namespace kw
