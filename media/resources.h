#pragma once
// The pictures and sounds compiled into the program, found by type and name:
// FindResource("WAVE", "SOUND7"), FindResource("BITMAP", "Image_Apfel"),
// FindResource("JPEG", "Image_Vor_oben"), FindResource("ICON", "Kwendo").
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kw {

std::span<const std::uint8_t> FindResource(std::string_view type, std::string_view name);
// The names of every resource of one type, in build order.
std::vector<std::string_view> ResourceNames(std::string_view type);

}  // namespace kw
