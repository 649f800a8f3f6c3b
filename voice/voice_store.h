#pragma once
// The recorded voices on this machine: a folder each under the voices' folder, a WAVE file a
// line (named as SpokenLine::file says), and beside the voices a small settings file naming
// the voice the game speaks with. Every write is whole or nothing (voice/safe_write.h).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "voice/safe_write.h"
#include "voice/spoken_lines.h"

namespace kw {

class VoiceStore {
public:
    // `home`: the game's own folder for what an adult keeps ($XDG_DATA_HOME/kwendo,
    // %APPDATA%\Kwendo; on the page a folder kept in the browser's IndexedDB). The voices lie in
    // home/voices, the settings in home/settings.
    explicit VoiceStore(std::filesystem::path home);
    // The store of this user on this machine (platform::UserDataFolder()); where the system
    // names no folder, a store that has no voice and keeps none.
    static VoiceStore OfThisUser();

    const std::filesystem::path& Home() const { return home_; }
    std::filesystem::path VoiceFolder(const std::string& name) const;

    // The voices there are, by name, sorted; a folder whose name is no voice's is left out.
    std::vector<std::string> Voices() const;
    bool Has(const std::string& name) const;
    // Makes the voice's folder (and those above it).
    std::optional<WriteFault> Create(const std::string& name) const;
    // The lines the voice has a file for.
    std::vector<const SpokenLine*> Recorded(const std::string& name) const;

    // Keeps a take as the line's file: the earlier take stays where this fails.
    std::optional<WriteFault> Keep(const std::string& name, const SpokenLine& line,
                                   std::span<const std::uint8_t> wave) const;
    // The line's file as stored, or nothing where there is none or it cannot be read.
    std::optional<std::vector<std::uint8_t>> Read(const std::string& name, const SpokenLine& line) const;

    // The voice the game speaks with unless told otherwise; nothing: the built-in voice.
    std::optional<std::string> GameVoice() const;
    std::optional<WriteFault> SetGameVoice(const std::optional<std::string>& name) const;

    // Whether the store has a folder at all.
    bool Placed() const;

private:
    bool Usable(const std::string& name) const;
    std::filesystem::path home_;
};

}  // namespace kw
