#pragma once
// The files the page's tests read whole: the packs as the build made them, and the game's own
// assets they were made from.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kw {

inline std::vector<std::uint8_t> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A pack of the built page, by its file name ("kwendo.pack", "kwendo-it.pack").
inline std::vector<std::uint8_t> PackFile(const std::string& name) {
    return ReadWhole(std::filesystem::path(KWENDO_PACKS) / name);
}

}  // namespace kw
