#include "web/recorded_voice.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "voice/game_voice.h"

namespace kw {

namespace {

// How many files of the voice the page has read, once it has: -1 where the voice is not
// there, -2 where none was asked for.
EM_ASYNC_JS(int, AwaitRecordedVoice, (), {
    Module.voiceInHand = await Module.recordedVoice;
    if (!Module.voiceInHand) return -2;
    return Module.voiceInHand.files ? Module.voiceInHand.files.length : -1;
});
// Its name's (the voice's when `file` is -1, else the file's) length in UTF-8 bytes, and the
// name itself.
EM_JS(int, RecordedNameLength, (int file), {
    const v = Module.voiceInHand;
    return lengthBytesUTF8(file < 0 ? v.name : v.files[file][0]);
});
EM_JS(void, TakeRecordedName, (int file, char* into, int room), {
    const v = Module.voiceInHand;
    stringToUTF8(file < 0 ? v.name : v.files[file][0], into, room);
});
EM_JS(int, RecordedFileSize, (int file), { return Module.voiceInHand.files[file][1].length; });
EM_JS(void, TakeRecordedFile, (int file, std::uint8_t* into), { HEAPU8.set(Module.voiceInHand.files[file][1], into); });
EM_JS(void, DropRecordedVoice, (), { Module.voiceInHand = null; Module.recordedVoice = null; });

std::string RecordedName(int file) {
    std::string name(static_cast<std::size_t>(RecordedNameLength(file)), '\0');
    TakeRecordedName(file, name.data(), static_cast<int>(name.size()) + 1);
    return name;
}

}  // namespace

void TakeRecordedVoice() {
    const int count = AwaitRecordedVoice();
    if (count == -2) return;
    std::optional<VoiceFiles> files;
    if (count >= 0) {
        files.emplace();
        for (int i = 0; i < count; ++i) {
            std::vector<std::uint8_t> bytes(static_cast<std::size_t>(RecordedFileSize(i)));
            if (!bytes.empty()) TakeRecordedFile(i, bytes.data());
            files->emplace(RecordedName(i), std::move(bytes));
        }
    }
    SpeakWithVoiceFiles(RecordedName(-1), files, [](const std::string& line) { std::fputs(line.c_str(), stderr); });
    DropRecordedVoice();
}

}  // namespace kw
