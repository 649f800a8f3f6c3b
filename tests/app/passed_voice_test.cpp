// --export-voice and --import-voice: a voice passed on from one store to another, and a file
// that cannot be taken in, each answered in one line.
#include "app/passed_voice.h"

#include <gtest/gtest.h>

#include <sstream>

#include "parse_words.h"
#include "voice/scratch_folder.h"
#include "voice/voice_archive.h"
#include "voice/voice_files.h"

namespace {

struct Answer {
    int status;
    std::string out, err;
};

Answer Pass(const std::vector<std::string>& words, const kw::VoiceStore& store) {
    std::ostringstream out, err;
    const int status = PassVoice(Parse(words), store, out, err);
    return {status, out.str(), err.str()};
}

class PassedVoice : public testing::Test {
protected:
    kw::test::ScratchFolder homeFolder, otherFolder, scratch;
    kw::VoiceStore home{homeFolder.Path()}, other{otherFolder.Path()};
    std::string file = (scratch.Path() / "Oma.kwendo-voice").string();
};

TEST_F(PassedVoice, GoesFromOneStoreToAnother) {
    kw::test::RecordOma(home);
    const Answer exported = Pass({"--export-voice", "Oma", file}, home);
    EXPECT_EQ(exported.status, 0);
    EXPECT_EQ(exported.out, "kwendo: the voice 'Oma' is in " + file + " (3 lines)\n");
    EXPECT_EQ(exported.err, "");
    for (const auto& [store, kept] : {std::pair{&other, "Oma"}, std::pair{&home, "Oma 2"}}) {
        const Answer imported = Pass({"--import-voice", file}, *store);
        EXPECT_EQ(imported.status, 0);
        EXPECT_EQ(imported.out, "kwendo: the voice in " + file + " is kept as '" + kept + "' (3 lines)\n");
        EXPECT_EQ(store->Recorded(kept), home.Recorded("Oma"));
    }
}

TEST_F(PassedVoice, WhatCannotBeDoneIsToldInOneLine) {
    kw::test::WriteBytes(scratch.Path() / "bad.kwendo-voice", kw::test::Pattern(100, 0));
    const std::string bad = (scratch.Path() / "bad.kwendo-voice").string();
    const std::string missing = (scratch.Path() / "none.kwendo-voice").string();
    const std::string large = (scratch.Path() / "large.kwendo-voice").string();
    kw::test::WriteBytes(large, kw::test::Bytes(kw::kLargestVoiceFile + 4096, 'P'));
    struct Case {
        std::vector<std::string> words;
        std::string err;
    };
    const Case cases[] = {
        {{"--export-voice", "Opa", file}, "kwendo: cannot export: there is no voice called 'Opa'\n"},
        {{"--import-voice", missing}, "kwendo: cannot import " + missing + ": it cannot be read\n"},
        {{"--import-voice", bad}, "kwendo: cannot import " + bad + ": it is not a zip archive, or one cut short\n"},
        {{"--import-voice", large}, "kwendo: cannot import " + large + ": it is too large for a voice (8388609 bytes; a voice is at most 8388608)\n"},
    };
    for (const Case& c : cases) {
        const Answer answer = Pass(c.words, home);
        EXPECT_EQ(answer.status, 1);
        EXPECT_EQ(answer.out, "");
        EXPECT_EQ(answer.err, c.err);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(home.Voices().empty());
}

}  // namespace
