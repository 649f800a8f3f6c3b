#include "app/passed_voice.h"

#include <fstream>
#include <string>
#include <vector>

#include "voice/quoted.h"
#include "voice/voice_archive.h"

namespace {

std::string Lines(std::size_t n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); }

int Export(const kw::VoiceStore& store, const std::string& name, const std::string& file, std::ostream& out,
           std::ostream& err) {
    if (const auto fault = kw::ExportVoice(store, name, file)) {
        err << "kwendo: cannot export: " << fault->words << "\n";
        return 1;
    }
    out << "kwendo: the voice " << kw::Quoted(name) << " is in " << file << " ("
        << Lines(store.Recorded(name).size()) << ")\n";
    return 0;
}

int Import(const kw::VoiceStore& store, const std::string& file, std::ostream& out, std::ostream& err) {
    const std::string cannot = "kwendo: cannot import " + file + ": ";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err << cannot << "it cannot be read\n";
        return 1;
    }
    // No more than one byte past the largest voice: enough to tell that a file is too large.
    std::vector<std::uint8_t> bytes(kw::kLargestVoiceFile + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) {
        err << cannot << "it cannot be read\n";
        return 1;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    const kw::ImportResult result = kw::ImportVoice(store, bytes);
    if (result.fault) {
        err << cannot << result.fault->words << "\n";
        return 1;
    }
    out << "kwendo: the voice in " << file << " is kept as " << kw::Quoted(result.keptAs) << " ("
        << Lines(store.Recorded(result.keptAs).size()) << ")\n";
    return 0;
}

}  // namespace

int PassVoice(const CommandLine& command, const kw::VoiceStore& store, std::ostream& out, std::ostream& err) {
    if (command.action == CommandLine::Action::ExportVoice)
        return Export(store, command.passedVoice, command.voiceFile, out, err);
    return Import(store, command.voiceFile, out, err);
}
