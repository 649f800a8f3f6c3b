#pragma once
// The manifest of an exported voice, "manifest.txt": what the file is, the voice's name, and
// each of its files with its size, a line each:
//   kwendo-voice 1
//   name Oma
//   file number-03.wav 52468
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kw {

constexpr std::string_view kManifestFile = "manifest.txt";

struct ManifestFile {
    std::string name;
    std::size_t size = 0;
    bool operator==(const ManifestFile&) const = default;
};

struct VoiceManifest {
    std::string name;
    std::vector<ManifestFile> files;
};

std::string ManifestText(const VoiceManifest& manifest);

// The manifest, or what is wrong with it in one line.
std::variant<VoiceManifest, std::string> ReadManifest(std::string_view text);

}  // namespace kw
