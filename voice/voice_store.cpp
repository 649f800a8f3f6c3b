#include "voice/voice_store.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

#include "toolkit/platform.h"
#include "voice/voice_name.h"

namespace kw {

namespace {

// A take is at most 5 s of 22,050 Hz 16-bit mono; anything far larger is no take of ours.
constexpr std::uintmax_t kLargestLineFile = 1 << 20;
// The settings file's one line: "voice=<name>".
constexpr std::string_view kVoiceSetting = "voice=";
constexpr std::uintmax_t kLargestSettings = 4096;

// A name as the file system spells it: UTF-8 on every system.
std::filesystem::path PathOf(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string NameOf(const std::filesystem::path& path) {
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
}

// The whole file, unless it is missing, unreadable or larger than `largest`.
std::optional<std::vector<std::uint8_t>> ReadAtMost(const std::filesystem::path& path, std::uintmax_t largest) {
    std::error_code fault;
    if (!std::filesystem::is_regular_file(path, fault)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, fault);
    if (fault || size > largest) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return std::nullopt;
    return bytes;
}

}  // namespace

VoiceStore::VoiceStore(std::filesystem::path home) : home_(std::move(home)) {}

VoiceStore VoiceStore::OfThisUser() { return VoiceStore(PathOf(platform::UserDataFolder())); }

bool VoiceStore::Placed() const { return !home_.empty(); }

bool VoiceStore::Usable(const std::string& name) const { return Placed() && !RefuseVoiceName(name); }

std::filesystem::path VoiceStore::VoiceFolder(const std::string& name) const {
    return home_ / "voices" / PathOf(name);
}

std::vector<std::string> VoiceStore::Voices() const {
    std::vector<std::string> voices;
    if (!Placed()) return voices;
    std::error_code fault;
    for (auto it = std::filesystem::directory_iterator(home_ / "voices", fault);
         !fault && it != std::filesystem::directory_iterator(); it.increment(fault)) {
        std::error_code kind;
        if (!it->is_directory(kind)) continue;
        std::string name = NameOf(it->path());
        if (!RefuseVoiceName(name)) voices.push_back(std::move(name));
    }
    std::sort(voices.begin(), voices.end());
    return voices;
}

bool VoiceStore::Has(const std::string& name) const {
    std::error_code fault;
    return Usable(name) && std::filesystem::is_directory(VoiceFolder(name), fault);
}

std::optional<WriteFault> VoiceStore::Create(const std::string& name) const {
    // A name that could lead out of the voices' folder is never made into a path.
    if (!Usable(name)) return WriteFault::Other;
    return MakeFolders(VoiceFolder(name));
}

std::vector<const SpokenLine*> VoiceStore::Recorded(const std::string& name) const {
    std::vector<const SpokenLine*> recorded;
    if (!Usable(name)) return recorded;
    for (const SpokenLine& line : SpokenLines()) {
        std::error_code fault;
        if (std::filesystem::is_regular_file(VoiceFolder(name) / PathOf(line.file), fault)) recorded.push_back(&line);
    }
    return recorded;
}

std::optional<WriteFault> VoiceStore::Keep(const std::string& name, const SpokenLine& line,
                                           std::span<const std::uint8_t> wave) const {
    if (const auto fault = Create(name)) return fault;
    return WriteWhole(VoiceFolder(name) / PathOf(line.file), wave);
}

std::optional<std::vector<std::uint8_t>> VoiceStore::Read(const std::string& name, const SpokenLine& line) const {
    if (!Usable(name)) return std::nullopt;
    return ReadAtMost(VoiceFolder(name) / PathOf(line.file), kLargestLineFile);
}

std::optional<std::string> VoiceStore::GameVoice() const {
    const auto settings = Placed() ? ReadAtMost(home_ / "settings", kLargestSettings) : std::nullopt;
    if (!settings) return std::nullopt;
    std::string_view rest(reinterpret_cast<const char*>(settings->data()), settings->size());
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!line.starts_with(kVoiceSetting)) continue;
        std::string name(line.substr(kVoiceSetting.size()));
        if (RefuseVoiceName(name)) return std::nullopt;
        return name;
    }
    return std::nullopt;
}

std::optional<WriteFault> VoiceStore::SetGameVoice(const std::optional<std::string>& name) const {
    if (!Placed() || (name && RefuseVoiceName(*name))) return WriteFault::Other;
    if (const auto fault = MakeFolders(home_)) return fault;
    const std::string settings = name ? std::string(kVoiceSetting) + *name + "\n" : std::string();
    return WriteWhole(home_ / "settings",
                      {reinterpret_cast<const std::uint8_t*>(settings.data()), settings.size()});
}

}  // namespace kw
