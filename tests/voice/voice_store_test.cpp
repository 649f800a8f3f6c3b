// The voices kept on this machine: a folder each, a file a line, the game's voice in the
// settings; and nothing an adult recorded lost when the disk is full or the folder locked.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/mount.h>

#include <sched.h>

#include <cerrno>
#include <cstring>

#include "apart.h"
#include "scratch_folder.h"
#include "voice/voice_store.h"

namespace kw {
namespace {

using test::Bytes;
using test::BytesOf;
using test::Pattern;
using test::SceneOutcome;

const SpokenLine& Line(std::string_view file) {
    const SpokenLine* line = SpokenLineOfFile(file);
    EXPECT_NE(line, nullptr) << file;
    return *line;
}

std::vector<std::string> FilesOf(const std::vector<const SpokenLine*>& lines) {
    std::vector<std::string> files;
    for (const SpokenLine* line : lines) files.emplace_back(line->file);
    return files;
}

class Store : public testing::Test {
protected:
    test::ScratchFolder folder;
    VoiceStore store{folder.Path()};
};

TEST_F(Store, KeepsTakesAndTellsWhichLinesAreRecorded) {
    EXPECT_TRUE(store.Voices().empty());
    EXPECT_FALSE(store.Has("Oma"));
    const Bytes three = Pattern(2000, 3), goodbye = Pattern(3000, 17);
    EXPECT_EQ(store.Keep("Oma", Line("number-03.wav"), three), std::nullopt);
    EXPECT_EQ(store.Keep("Oma", Line("goodbye.wav"), goodbye), std::nullopt);
    EXPECT_TRUE(store.Has("Oma"));
    EXPECT_EQ(store.Read("Oma", Line("number-03.wav")), three);
    EXPECT_EQ(BytesOf(folder.Path() / "voices" / "Oma" / "goodbye.wav"), goodbye);
    EXPECT_EQ(store.Read("Oma", Line("number-04.wav")), std::nullopt);
    EXPECT_EQ(FilesOf(store.Recorded("Oma")), (std::vector<std::string>{"number-03.wav", "goodbye.wav"}));
    EXPECT_TRUE(store.Recorded("Opa").empty());
}

TEST_F(Store, ListsItsVoicesSortedAndNothingElse) {
    ASSERT_EQ(store.Create("Opa"), std::nullopt);
    ASSERT_EQ(store.Create("Oma"), std::nullopt);
    ASSERT_EQ(store.Create("Frau M\xC3\xBCller"), std::nullopt);
    // An import's half-made folder, a stray file and a folder of no voice's name are none.
    std::filesystem::create_directories(folder.Path() / "voices" / ".import-Oma");
    std::filesystem::create_directories(folder.Path() / "voices" / "a.b");
    test::WriteBytes(folder.Path() / "voices" / "Tante", Pattern(4, 0));
    EXPECT_EQ(store.Voices(), (std::vector<std::string>{"Frau M\xC3\xBCller", "Oma", "Opa"}));
    EXPECT_TRUE(store.Has("Oma"));
    EXPECT_FALSE(store.Has("Tante"));
}

TEST_F(Store, NeverMakesAPathOfANameThatLeadsOut) {
    std::filesystem::create_directories(folder.Path() / "voices");
    test::WriteBytes(folder.Path() / "number-03.wav", Pattern(10, 5));
    EXPECT_EQ(store.Keep("..", Line("number-03.wav"), Pattern(10, 1)), WriteFault::Other);
    EXPECT_EQ(store.Create("../../x"), WriteFault::Other);
    EXPECT_EQ(BytesOf(folder.Path() / "number-03.wav"), Pattern(10, 5));
    EXPECT_EQ(store.Read("..", Line("number-03.wav")), std::nullopt);
    EXPECT_FALSE(store.Has(".."));
    EXPECT_TRUE(store.Recorded("..").empty());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x"));
}

TEST_F(Store, ReadsNoFileTooLargeForATake) {
    ASSERT_EQ(store.Create("Oma"), std::nullopt);
    test::WriteBytes(folder.Path() / "voices" / "Oma" / "praise.wav", Bytes(3 << 20, 0));
    EXPECT_EQ(store.Read("Oma", Line("praise.wav")), std::nullopt);
}

TEST_F(Store, RemembersTheGamesVoice) {
    EXPECT_EQ(store.GameVoice(), std::nullopt);
    EXPECT_EQ(store.SetGameVoice("Oma"), std::nullopt);
    EXPECT_EQ(store.GameVoice(), "Oma");
    EXPECT_EQ(VoiceStore(folder.Path()).GameVoice(), "Oma");
    EXPECT_EQ(store.SetGameVoice(std::nullopt), std::nullopt);
    EXPECT_EQ(store.GameVoice(), std::nullopt);
    EXPECT_EQ(store.SetGameVoice("../Oma"), WriteFault::Other);
}

TEST_F(Store, TrustsNoSettingsItDidNotWrite) {
    for (const std::string& settings : std::vector<std::string>{"voice=../../etc\n", "voice=\n", "colour=red\n", std::string(10000, 'v')}) {
        test::WriteBytes(folder.Path() / "settings", Bytes(settings.begin(), settings.end()));
        EXPECT_EQ(store.GameVoice(), std::nullopt) << settings.substr(0, 40);
    }
    const std::string later = "colour=red\nvoice=Opa\n";
    test::WriteBytes(folder.Path() / "settings", Bytes(later.begin(), later.end()));
    EXPECT_EQ(store.GameVoice(), "Opa");
}

TEST(StoreWithoutAFolder, HasNoVoiceAndKeepsNone) {
    // As OfThisUser is where the system names no folder: nothing relative to wherever the game
    // was started is read or written.
    test::ScratchFolder folder;
    std::filesystem::create_directories(folder.Path() / "voices" / "Oma");
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    const VoiceStore store{std::filesystem::path()};
    EXPECT_FALSE(store.Placed());
    EXPECT_TRUE(store.Voices().empty());
    EXPECT_FALSE(store.Has("Oma"));
    EXPECT_EQ(store.Keep("Oma", Line("praise.wav"), Pattern(10, 1)), WriteFault::Other);
    EXPECT_EQ(store.SetGameVoice("Oma"), WriteFault::Other);
    std::filesystem::current_path(was);
    EXPECT_EQ(test::FilesIn(folder.Path()), (std::vector<std::string>{"voices", "voices/Oma"}));
}

// --- Real faults, each in a process of its own

// Every line of the voice, as it was, and nothing else in its folder.
std::string Unchanged(const VoiceStore& store, const std::vector<std::pair<const SpokenLine*, Bytes>>& kept) {
    std::string wrong;
    for (const auto& [line, bytes] : kept)
        if (store.Read("Oma", *line) != bytes) wrong += std::string(line->file) + " changed; ";
    if (test::FilesIn(store.VoiceFolder("Oma")).size() != kept.size()) wrong += "files came or went; ";
    return wrong;
}

std::string Said(std::optional<WriteFault> got, WriteFault wanted) {
    if (got == wanted) return {};
    return "the fault was " + (got ? std::to_string(static_cast<int>(*got)) : std::string("none")) + ", not " +
           std::to_string(static_cast<int>(wanted)) + "; ";
}

TEST_F(Store, AFolderThatCannotBeWrittenLosesNothing) {
    const std::vector<std::pair<const SpokenLine*, Bytes>> kept{{&Line("number-03.wav"), Pattern(40000, 3)},
                                                                {&Line("goodbye.wav"), Pattern(50000, 4)}};
    for (const auto& [line, bytes] : kept) ASSERT_EQ(store.Keep("Oma", *line, bytes), std::nullopt);
    // Root writes where file modes forbid it: the scene drops root as the tests may run as it,
    // and finds the voice's folder open to read, closed to write.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    std::filesystem::permissions(store.VoiceFolder("Oma"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    const SceneOutcome outcome = test::PlayApart([&] {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            return test::NotPlayed("cannot become nobody");
        std::string wrong = Said(store.Keep("Oma", *kept[0].first, Pattern(9000, 99)), WriteFault::NotAllowed);
        wrong += Said(store.Keep("Oma", Line("praise.wav"), Pattern(9000, 98)), WriteFault::NotAllowed);
        wrong += Unchanged(store, kept);
        return SceneOutcome{true, wrong};
    });
    std::filesystem::permissions(store.VoiceFolder("Oma"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    if (!outcome.played) GTEST_SKIP() << outcome.words;
    EXPECT_EQ(outcome.words, "");
    EXPECT_EQ(Unchanged(store, kept), "");
}

TEST_F(Store, AFullDiskLosesNothing) {
    const SceneOutcome outcome = test::PlayApart([&] {
        // A small file system of the scene's own, gone with its process.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=256k") != 0)
            return test::NotPlayed(std::string("this test may not mount a small file system: ") + std::strerror(errno));
        std::vector<std::pair<const SpokenLine*, Bytes>> kept{{&Line("number-03.wav"), Pattern(60000, 3)},
                                                              {&Line("goodbye.wav"), Pattern(70000, 4)}};
        for (const auto& [line, bytes] : kept)
            if (store.Keep("Oma", *line, bytes)) return SceneOutcome{true, "the first takes were not kept"};
        // Too large for what is left, as a new take of a kept line and as a line's first take.
        std::string wrong = Said(store.Keep("Oma", *kept[0].first, Pattern(200000, 9)), WriteFault::DiskFull);
        wrong += Said(store.Keep("Oma", Line("praise.wav"), Pattern(200000, 8)), WriteFault::DiskFull);
        wrong += Unchanged(store, kept);
        // What fits still goes in.
        kept[1].second = Pattern(1000, 5);
        if (store.Keep("Oma", *kept[1].first, kept[1].second)) wrong += "a small take did not fit; ";
        wrong += Unchanged(store, kept);
        return SceneOutcome{true, wrong};
    });
    if (!outcome.played) GTEST_SKIP() << outcome.words;
    EXPECT_EQ(outcome.words, "");
}

}  // namespace
}  // namespace kw
