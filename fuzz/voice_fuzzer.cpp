// A voice's file offered for import, checked whole in memory: nothing is written anywhere. What
// the check lets through is a voice the game can keep and play.
#include <cstddef>
#include <cstdint>
#include <span>

#include "checks.h"
#include "media/wave.h"
#include "voice/voice_archive.h"
#include "voice/voice_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kw::ImportCheck check = kw::CheckVoiceFile(std::span<const std::uint8_t>(data, size));
    // Either a voice or a fault, in words of one line.
    Promise(check.voice.has_value() != check.fault.has_value());
    if (check.fault) {
        Promise(!check.fault->words.empty() && check.fault->words.find('\n') == std::string::npos);
        return 0;
    }
    Promise(!kw::RefuseVoiceName(check.voice->name));
    Promise(!check.voice->lines.empty());
    const auto lines = kw::SpokenLines();
    for (const auto& [line, bytes] : check.voice->lines) {
        Promise(line >= lines.data() && line < lines.data() + lines.size());
        const auto sound = kw::ReadWave(bytes);
        Promise(sound.has_value());
        CheckSound(*sound, bytes.data(), bytes.size());
    }
    return 0;
}
