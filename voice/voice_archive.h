#pragma once
// A voice passed on: one file, NAME.kwendo-voice, a zip of the voice's WAVE files under their
// readable names and a manifest. Importing checks every entry (names, sizes, the WAVE format,
// the manifest) before anything is written; a damaged or hostile file writes nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "voice/archive_fault.h"
#include "voice/voice_store.h"

namespace kw {

// The largest a voice's file may be, and all it unpacks to: a file offered that is larger is
// refused unread.
constexpr std::size_t kLargestVoiceFile = 8 * 1024 * 1024;

// Writes the voice into `file` (whole or nothing).
std::optional<ArchiveFault> ExportVoice(const VoiceStore& store, const std::string& name,
                                        const std::filesystem::path& file);

// The bytes' voice, checked whole: its name, as the manifest gives it, and its lines' WAVE files.
struct ImportedVoice {
    std::string name;
    std::vector<std::pair<const SpokenLine*, std::vector<std::uint8_t>>> lines;
};
// Checks an offered file; the fault says what is wrong.
struct ImportCheck {
    std::optional<ImportedVoice> voice;
    std::optional<ArchiveFault> fault;
};
ImportCheck CheckVoiceFile(std::span<const std::uint8_t> bytes);

// Takes a checked voice in under its name, or the next free one ("Oma 2") where that is taken.
// Returns the name it was kept under, or the fault (nothing of it is left then).
struct ImportResult {
    std::string keptAs;
    std::optional<ArchiveFault> fault;
};
ImportResult ImportVoice(const VoiceStore& store, std::span<const std::uint8_t> bytes);

}  // namespace kw
