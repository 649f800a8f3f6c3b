#include "voice/voice_archive.h"

#include <algorithm>

#include "media/wave.h"
#include "toolkit/platform.h"
#include "voice/quoted.h"
#include "voice/voice_manifest.h"
#include "voice/voice_name.h"
#include "voice/zip_image.h"

namespace kw {

namespace {

// A take is at most 5 s of 22,050 Hz 16-bit mono, 221 kB; a line the game plays from another
// source may be somewhat larger, nothing may be far larger.
constexpr std::size_t kLargestLine = 512 * 1024;
constexpr std::size_t kLargestManifest = 4096;
// A take lasts as long as its line may once trimmed, with its faded margins and some slack.
constexpr Micros kLengthSlack = 1'000'000;
constexpr std::uint32_t kLowestRate = 8000, kHighestRate = 48000;

using enum ArchiveFaultKind;

ArchiveFault Fault(ArchiveFaultKind kind, std::string words) { return {kind, std::move(words)}; }

std::string_view NameFaultWords(NameFault fault) {
    switch (fault) {
        case NameFault::Empty: return "it is empty";
        case NameFault::TooLong: return "it is longer than 40 characters";
        case NameFault::NotDrawn: return "it holds a character a voice's name may not hold";
        case NameFault::LeadsOut: return "it could lead out of the voices' folder";
    }
    return {};
}

struct WriteFaultOf {
    WriteFault fault;
    ArchiveFaultKind kind;
    const char* words;
};
constexpr WriteFaultOf kWriteFaults[] = {
    {WriteFault::DiskFull, DiskFull, "the disk is full"},
    {WriteFault::NotAllowed, NotAllowed, "the folder may not be written"},
    {WriteFault::Other, NotWritten, "it cannot be written"},
};

// A write that failed, its words after `cannot`.
ArchiveFault Unwritten(const std::string& cannot, WriteFault fault) {
    for (const WriteFaultOf& of : kWriteFaults)
        if (of.fault == fault) return Fault(of.kind, cannot + of.words);
    return Fault(NotWritten, cannot + "it cannot be written");
}

// A path as the words show it, in UTF-8 on every system.
std::string Shown(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string Seconds(Micros length) {
    return std::to_string(length / 1'000'000) + "." + std::to_string(length / 100'000 % 10) + " s";
}

bool HasPath(std::string_view name) {
    return name.find_first_of("/\\:") != std::string_view::npos || name.find("..") != std::string_view::npos;
}

// Why the line's file is no recording the game would play as that line, or nothing.
std::optional<std::string> RefuseRecording(const SpokenLine& line, std::span<const std::uint8_t> bytes) {
    const auto sound = ReadWave(bytes);
    const std::string name = Quoted(line.file);
    if (!sound) return name + " is not a WAVE file the game can play";
    if (sound->rate < kLowestRate || sound->rate > kHighestRate)
        return name + " is recorded at " + std::to_string(sound->rate) + " Hz, which the game does not play";
    const Micros length = static_cast<Micros>(sound->Frames()) * 1'000'000 / sound->rate;
    if (length > LongestTake(line) + kLengthSlack)
        return name + " lasts " + Seconds(length) + ", longer than the line may (" + Seconds(LongestTake(line)) + ")";
    return std::nullopt;
}

// The entries checked against each other and against the manifest: the voice, or what is wrong.
ImportCheck CheckEntries(std::vector<ZipEntry>& entries) {
    const ZipEntry* manifestEntry = nullptr;
    ImportedVoice voice;
    for (ZipEntry& entry : entries) {
        const std::string name = Quoted(entry.name);
        if (HasPath(entry.name))
            return {{}, Fault(Unsafe, "the entry " + name + " has a path; a voice holds plain file names only")};
        if (entry.name == kManifestFile) {
            manifestEntry = &entry;
        } else if (const SpokenLine* line = SpokenLineOfFile(entry.name)) {
            voice.lines.emplace_back(line, std::move(entry.bytes));
        } else {
            return {{}, Fault(Unsafe, "the entry " + name + " is no recorded line of a voice")};
        }
    }
    if (!manifestEntry) return {{}, Fault(Damaged, "it has no manifest (" + std::string(kManifestFile) + ")")};
    if (manifestEntry->bytes.size() > kLargestManifest) return {{}, Fault(TooLarge, "its manifest is too large")};
    auto read = ReadManifest({reinterpret_cast<const char*>(manifestEntry->bytes.data()), manifestEntry->bytes.size()});
    if (auto* fault = std::get_if<std::string>(&read)) return {{}, Fault(Damaged, std::move(*fault))};
    VoiceManifest& manifest = std::get<VoiceManifest>(read);
    if (const auto fault = RefuseVoiceName(manifest.name))
        return {{}, Fault(NotAName, "the voice's name in its manifest, " + Quoted(manifest.name) +
                                        ", is no voice's name: " + std::string(NameFaultWords(*fault)))};
    // The manifest lists exactly the lines there are, each at the size it has.
    std::vector<ManifestFile> held;
    for (const auto& [line, bytes] : voice.lines) held.push_back({std::string(line->file), bytes.size()});
    for (const ManifestFile& listed : manifest.files)
        if (std::find(held.begin(), held.end(), listed) == held.end())
            return {{}, Fault(Damaged, "its manifest lists " + Quoted(listed.name) + " of " +
                                           std::to_string(listed.size) + " bytes, which it does not hold")};
    for (const ManifestFile& file : held)
        if (std::find(manifest.files.begin(), manifest.files.end(), file) == manifest.files.end())
            return {{}, Fault(Damaged, "its manifest does not list " + Quoted(file.name) + " of " +
                                           std::to_string(file.size) + " bytes")};
    if (voice.lines.empty()) return {{}, Fault(Damaged, "it holds no recorded line")};
    for (const auto& [line, bytes] : voice.lines)
        if (auto fault = RefuseRecording(*line, bytes)) return {{}, Fault(Damaged, std::move(*fault))};
    voice.name = std::move(manifest.name);
    return {std::move(voice), std::nullopt};
}

// A folder of its own beside the voices, hidden from their list while it fills.
std::optional<std::filesystem::path> NewHiddenFolder(const std::filesystem::path& voices) {
    for (int n = 1; n < 1000; ++n) {
        std::error_code fault;
        const std::filesystem::path folder = voices / (".import-" + std::to_string(n));
        if (std::filesystem::create_directory(folder, fault)) return folder;
        if (fault) return std::nullopt;
    }
    return std::nullopt;
}

ImportResult Refused(ArchiveFault fault) { return {{}, std::move(fault)}; }

// Writes the lines into a hidden folder, then renames it into place: the voice is there whole
// or not at all.
ImportResult KeepWhole(const VoiceStore& store, const ImportedVoice& voice) {
    if (!store.Placed()) return Refused(Fault(NoVoicesFolder, "this system names no folder to keep voices in"));
    const std::filesystem::path voices = store.Home() / "voices";
    const std::string cannot = "cannot keep the voice in " + Shown(voices) + ": ";
    if (const auto fault = MakeFolders(voices)) return Refused(Unwritten(cannot, *fault));
    const auto hidden = NewHiddenFolder(voices);
    if (!hidden) return Refused(Fault(NotWritten, cannot + "no folder can be made there"));
    std::optional<WriteFault> fault;
    for (const auto& [line, bytes] : voice.lines)
        if ((fault = WriteWhole(*hidden / std::string(line->file), bytes))) break;
    // Free among the voices, and of nothing else either: a stray file's name stays its own.
    std::vector<std::string> taken = store.Voices();
    std::string keptAs = FreeVoiceName(voice.name, taken);
    for (std::error_code there; std::filesystem::exists(store.VoiceFolder(keptAs), there);) {
        taken.push_back(keptAs);
        keptAs = FreeVoiceName(voice.name, taken);
    }
    std::error_code renamed;
    if (!fault) std::filesystem::rename(*hidden, store.VoiceFolder(keptAs), renamed);
    if (fault || renamed) {
        std::error_code ignored;
        std::filesystem::remove_all(*hidden, ignored);
        return Refused(Unwritten(cannot, fault.value_or(WriteFault::Other)));
    }
    // The voice is in place whole; a power cut now could at most lose its name, and then its
    // hidden folder with it.
    platform::FlushFolder(voices);
    return {keptAs, std::nullopt};
}

}  // namespace

std::optional<ArchiveFault> ExportVoice(const VoiceStore& store, const std::string& name,
                                        const std::filesystem::path& file) {
    if (!store.Has(name)) return Fault(NoSuchVoice, "there is no voice called " + Quoted(name));
    const auto recorded = store.Recorded(name);
    if (recorded.empty()) return Fault(NothingRecorded, "the voice " + Quoted(name) + " has no recorded line yet");
    VoiceManifest manifest{name, {}};
    std::vector<ZipEntry> entries(1);
    for (const SpokenLine* line : recorded) {
        auto bytes = store.Read(name, *line);
        if (!bytes || RefuseRecording(*line, *bytes))
            return Fault(TakeUnreadable, "the line " + Quoted(line->file) + " of the voice " + Quoted(name) +
                                             " cannot be read; record it again");
        manifest.files.push_back({std::string(line->file), bytes->size()});
        entries.push_back({std::string(line->file), std::move(*bytes)});
    }
    const std::string text = ManifestText(manifest);
    entries[0] = {std::string(kManifestFile), {text.begin(), text.end()}};
    const auto image = ZipImage(entries);
    if (!image) return Fault(NotWritten, "the voice " + Quoted(name) + " could not be packed");
    if (const auto fault = WriteWhole(file, *image))
        return Unwritten("cannot write " + Shown(file) + ": ", *fault);
    return std::nullopt;
}

ImportCheck CheckVoiceFile(std::span<const std::uint8_t> bytes) {
    // An empty file would open as an archive of nothing.
    if (bytes.empty()) return {{}, Fault(Damaged, "it is empty")};
    if (bytes.size() > kLargestVoiceFile)
        return {{}, Fault(TooLarge, "it is too large for a voice (" + std::to_string(bytes.size()) +
                                        " bytes; a voice is at most " + std::to_string(kLargestVoiceFile) + ")")};
    ZipReading reading = ReadZipImage(bytes, {SpokenLines().size() + 1, kLargestLine, kLargestVoiceFile});
    if (reading.fault) return {{}, std::move(reading.fault)};
    return CheckEntries(reading.entries);
}

ImportResult ImportVoice(const VoiceStore& store, std::span<const std::uint8_t> bytes) {
    ImportCheck check = CheckVoiceFile(bytes);
    if (check.fault) return {{}, std::move(check.fault)};
    return KeepWhole(store, *check.voice);
}

}  // namespace kw
