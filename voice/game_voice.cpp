#include "voice/game_voice.h"

#include <map>
#include <utility>
#include <vector>

#include "media/resources.h"
#include "media/wave.h"

namespace kw {

std::optional<std::string> SpeakWithVoice(const VoiceStore& store, const std::optional<std::string>& asked,
                                          std::ostream& told) {
    UseRecordedLines({});
    const std::optional<std::string> name = asked ? asked : store.GameVoice();
    if (!name) return std::nullopt;
    if (!store.Has(*name)) {
        told << "kwendo: there is no recorded voice called '" << *name << "'; the built-in voice speaks\n";
        return std::nullopt;
    }
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> lines;
    for (const SpokenLine* line : store.Recorded(*name)) {
        auto wave = store.Read(*name, *line);
        if (!wave || !ReadWave(*wave)) {
            told << "kwendo: the recorded line " << line->file << " of the voice '" << *name
                 << "' cannot be read; the built-in line plays in its place\n";
            continue;
        }
        lines.emplace(line->sound, std::move(*wave));
    }
    UseRecordedLines(std::move(lines));
    return name;
}

}  // namespace kw
