#include "voice/voice_manifest.h"

#include <charconv>

#include "voice/quoted.h"

namespace kw {

namespace {

constexpr std::string_view kFirstLine = "kwendo-voice 1";
constexpr std::string_view kName = "name ";
constexpr std::string_view kFile = "file ";

// The next line, without its end ("\n", or "\r\n" as a Windows editor leaves it).
std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::variant<ManifestFile, std::string> FileOf(std::string_view line) {
    const std::size_t space = line.rfind(' ');
    if (space == std::string_view::npos) return "its manifest gives no size in " + Quoted(line);
    const std::string_view size = line.substr(space + 1);
    ManifestFile file{std::string(line.substr(0, space)), 0};
    const auto [end, fault] = std::from_chars(size.data(), size.data() + size.size(), file.size);
    if (fault != std::errc() || end != size.data() + size.size() || size.empty())
        return "its manifest gives " + Quoted(size) + " as the size of " + Quoted(file.name);
    return file;
}

}  // namespace

std::string ManifestText(const VoiceManifest& manifest) {
    std::string text = std::string(kFirstLine) + "\n" + std::string(kName) + manifest.name + "\n";
    for (const ManifestFile& file : manifest.files)
        text += std::string(kFile) + file.name + " " + std::to_string(file.size) + "\n";
    return text;
}

std::variant<VoiceManifest, std::string> ReadManifest(std::string_view text) {
    if (NextLine(text) != kFirstLine) return std::string("its manifest is not that of a voice of this game's making");
    VoiceManifest manifest;
    bool named = false;
    while (!text.empty()) {
        const std::string_view line = NextLine(text);
        if (line.empty()) continue;
        if (line.starts_with(kName) && !named) {
            manifest.name = line.substr(kName.size());
            named = true;
        } else if (line.starts_with(kFile)) {
            auto file = FileOf(line.substr(kFile.size()));
            if (auto* fault = std::get_if<std::string>(&file)) return std::move(*fault);
            manifest.files.push_back(std::get<ManifestFile>(std::move(file)));
        } else {
            return "its manifest has a line it should not have: " + Quoted(line);
        }
    }
    if (!named) return std::string("its manifest gives no name");
    return manifest;
}

}  // namespace kw
