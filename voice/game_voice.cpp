#include "voice/game_voice.h"

#include <utility>

#include "media/resources.h"
#include "media/wave.h"
#include "voice/voice_name.h"

namespace kw {

std::optional<std::string> SpeakWithVoice(const VoiceStore& store, const std::optional<std::string>& asked,
                                          std::ostream& told) {
    const std::optional<std::string> name = asked ? asked : store.GameVoice();
    if (!name) {
        UseRecordedLines({});
        return std::nullopt;
    }
    std::optional<VoiceFiles> files;
    if (store.Has(*name)) {
        files.emplace();
        // A file that cannot be read stands as none, and is told as such below.
        for (const SpokenLine* line : store.Recorded(*name))
            files->emplace(line->file, store.Read(*name, *line).value_or(std::vector<std::uint8_t>{}));
    }
    return SpeakWithVoiceFiles(*name, files, [&told](const std::string& line) { told << line; });
}

std::optional<std::string> SpeakWithVoiceFiles(const std::string& name, const std::optional<VoiceFiles>& files,
                                               const std::function<void(const std::string& line)>& tell) {
    UseRecordedLines({});
    if (!files || RefuseVoiceName(name)) {
        tell("kwendo: there is no recorded voice called '" + name + "'; the built-in voice speaks\n");
        return std::nullopt;
    }
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> lines;
    // In the order of the lines; a file that is no line's is left alone.
    for (const SpokenLine& line : SpokenLines()) {
        const auto file = files->find(line.file);
        if (file == files->end()) continue;
        if (!ReadWave(file->second)) {
            tell("kwendo: the recorded line " + std::string(line.file) + " of the voice '" + name +
                 "' cannot be read; the built-in line plays in its place\n");
            continue;
        }
        lines.emplace(line.sound, file->second);
    }
    UseRecordedLines(std::move(lines));
    return name;
}

}  // namespace kw
