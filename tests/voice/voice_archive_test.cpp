// A voice passed on: exported and imported whole, and every damaged or hostile file refused
// with words that say what is wrong, nothing of it written.
#include <gtest/gtest.h>

#include <cerrno>

#include "scratch_folder.h"
#include "voice/voice_archive.h"
#include "voice/voice_manifest.h"
#include "voice/zip_image.h"
#include "voice_files.h"

namespace kw {
namespace {

using test::Bytes;
using test::BytesOf;
using test::FilesIn;

class Archive : public testing::Test {
protected:
    void SetUp() override { test::RecordOma(home); }
    void TearDown() override { FailWritesAt(std::nullopt, 0); }

    // Oma's voice as a file.
    Bytes Exported() {
        const auto file = scratch.Path() / "Oma.kwendo-voice";
        EXPECT_EQ(ExportVoice(home, "Oma", file), std::nullopt);
        return BytesOf(file);
    }

    test::ScratchFolder homeFolder, otherFolder, scratch;
    VoiceStore home{homeFolder.Path()}, other{otherFolder.Path()};
};

TEST_F(Archive, ExportedAndImportedTheVoiceIsTheSameByteForByte) {
    const ImportResult result = ImportVoice(other, Exported());
    ASSERT_EQ(result.fault, std::nullopt) << result.fault->words;
    EXPECT_EQ(result.keptAs, "Oma");
    EXPECT_EQ(other.Voices(), std::vector<std::string>{"Oma"});
    EXPECT_EQ(other.Recorded("Oma"), home.Recorded("Oma"));
    for (const SpokenLine* line : home.Recorded("Oma")) EXPECT_EQ(other.Read("Oma", *line), home.Read("Oma", *line));
    // Nothing else: no hidden folder left behind.
    EXPECT_EQ(FilesIn(other.Home() / "voices").size(), 1 + test::kOmasLines.size());
}

TEST_F(Archive, ANameTakenTakesTheNextFreeOne) {
    const Bytes file = Exported();
    EXPECT_EQ(ImportVoice(home, file).keptAs, "Oma 2");
    EXPECT_EQ(ImportVoice(home, file).keptAs, "Oma 3");
    EXPECT_EQ(home.Voices(), (std::vector<std::string>{"Oma", "Oma 2", "Oma 3"}));
    EXPECT_EQ(home.Read("Oma 3", *SpokenLineOfFile("praise.wav")), home.Read("Oma", *SpokenLineOfFile("praise.wav")));
}

TEST_F(Archive, AStrayFileOfTheNameIsLeftAlone) {
    const Bytes file = Exported();
    test::WriteBytes(home.VoiceFolder("Oma 2"), Bytes{1, 2, 3});
    EXPECT_EQ(ImportVoice(home, file).keptAs, "Oma 3");
    EXPECT_EQ(BytesOf(home.VoiceFolder("Oma 2")), (Bytes{1, 2, 3}));
}

TEST_F(Archive, TheFileHoldsReadableNamesAndAManifest) {
    const ZipReading reading = ReadZipImage(Exported(), {30, 1 << 20, 1 << 24});
    ASSERT_EQ(reading.fault, std::nullopt);
    std::vector<std::string> names;
    for (const ZipEntry& entry : reading.entries) names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"manifest.txt", "number-03.wav", "goodbye.wav", "praise.wav"}));
    const std::string manifest(reading.entries[0].bytes.begin(), reading.entries[0].bytes.end());
    const std::size_t take = test::Take(1.5, 0).size();
    EXPECT_EQ(manifest, "kwendo-voice 1\nname Oma\nfile number-03.wav " + std::to_string(take) + "\nfile goodbye.wav " +
                            std::to_string(take) + "\nfile praise.wav " + std::to_string(take) + "\n");
}

TEST_F(Archive, AnExportThatCannotBeMadeSaysWhy) {
    ASSERT_EQ(home.Create("Leer"), std::nullopt);
    test::WriteBytes(home.VoiceFolder("Oma") / "goodbye.wav", Bytes(100, 'x'));
    const auto file = scratch.Path() / "x.kwendo-voice";
    struct Case {
        std::string name;
        std::filesystem::path file;
        std::string words;
        ArchiveFaultKind kind;
    };
    for (const Case& c : {Case{"Opa", file, "there is no voice called 'Opa'", ArchiveFaultKind::NoSuchVoice},
                          Case{"../Oma", file, "there is no voice called '../Oma'", ArchiveFaultKind::NoSuchVoice},
                          Case{"Leer", file, "the voice 'Leer' has no recorded line yet", ArchiveFaultKind::NothingRecorded},
                          Case{"Oma", file, "the line 'goodbye.wav' of the voice 'Oma' cannot be read; record it again",
                               ArchiveFaultKind::TakeUnreadable}}) {
        const auto fault = ExportVoice(home, c.name, c.file);
        ASSERT_NE(fault, std::nullopt) << c.name;
        EXPECT_EQ(fault->words, c.words);
        EXPECT_EQ(fault->kind, c.kind) << c.name;
    }
    EXPECT_TRUE(FilesIn(scratch.Path()).empty());
}

TEST_F(Archive, AnExportThatCannotBeWrittenLeavesNoFile) {
    struct Case {
        WriteStep step;
        int error;
        std::string words;
        ArchiveFaultKind kind;
    };
    for (const Case& c : {Case{WriteStep::Write, ENOSPC, ": the disk is full", ArchiveFaultKind::DiskFull},
                          Case{WriteStep::Create, EACCES, ": the folder may not be written", ArchiveFaultKind::NotAllowed},
                          Case{WriteStep::Close, EIO, ": it cannot be written", ArchiveFaultKind::NotWritten}}) {
        FailWritesAt(c.step, c.error);
        const auto fault = ExportVoice(home, "Oma", scratch.Path() / "Oma.kwendo-voice");
        ASSERT_NE(fault, std::nullopt) << c.words;
        EXPECT_TRUE(fault->words.ends_with(c.words)) << fault->words;
        EXPECT_EQ(fault->kind, c.kind) << fault->words;
        EXPECT_TRUE(FilesIn(scratch.Path()).empty());
    }
}

TEST_F(Archive, AnImportThatCannotBeWrittenLeavesNothing) {
    const Bytes file = Exported();
    for (WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Rename}) {
        FailWritesAt(step, ENOSPC);
        const ImportResult result = ImportVoice(home, file);
        ASSERT_NE(result.fault, std::nullopt);
        EXPECT_TRUE(result.fault->words.ends_with(": the disk is full")) << result.fault->words;
        EXPECT_EQ(result.fault->kind, ArchiveFaultKind::DiskFull);
        EXPECT_EQ(home.Voices(), std::vector<std::string>{"Oma"});
        EXPECT_EQ(FilesIn(home.Home() / "voices").size(), 1 + test::kOmasLines.size());
    }
}

TEST_F(Archive, AnImportWhereNoFolderIsNamedKeepsNothing) {
    const ImportResult result = ImportVoice(VoiceStore({}), Exported());
    ASSERT_NE(result.fault, std::nullopt);
    EXPECT_EQ(result.fault->kind, ArchiveFaultKind::NoVoicesFolder);
    EXPECT_EQ(result.fault->words, "this system names no folder to keep voices in");
}

// --- Hostile and damaged files

using Entries = std::vector<ZipEntry>;

ZipEntry Entry(std::string name, Bytes bytes) { return {std::move(name), std::move(bytes)}; }
ZipEntry Text(std::string name, std::string_view text) { return {std::move(name), Bytes(text.begin(), text.end())}; }

// A voice file of those entries, with a manifest of `name` listing the line files among them.
Bytes VoiceFile(Entries entries, std::string_view name = "Oma") {
    VoiceManifest manifest{std::string(name), {}};
    for (const ZipEntry& entry : entries)
        if (SpokenLineOfFile(entry.name)) manifest.files.push_back({entry.name, entry.bytes.size()});
    entries.insert(entries.begin(), Text("manifest.txt", ManifestText(manifest)));
    return *ZipImage(entries);
}

Bytes Zip(const Entries& entries) { return *ZipImage(entries); }

Bytes WithDeclaredSize(Bytes image, std::string_view name, std::uint32_t size) {
    test::DeclareSize(image, name, size);
    return image;
}

struct HostileFile {
    std::string what;
    std::function<Bytes()> make;
    std::string words;  // what the fault says, or a part of it
    ArchiveFaultKind kind;
};

void PrintTo(const HostileFile& file, std::ostream* out) { *out << file.what; }

class HostileFiles : public testing::TestWithParam<HostileFile> {};

TEST_P(HostileFiles, AreRefusedWithTheirWordsAndWriteNothing) {
    test::ScratchFolder folder;
    const VoiceStore store(folder.Path());
    const Bytes file = GetParam().make();
    const ImportResult result = ImportVoice(store, file);
    ASSERT_NE(result.fault, std::nullopt);
    EXPECT_NE(result.fault->words.find(GetParam().words), std::string::npos) << result.fault->words;
    EXPECT_EQ(result.fault->kind, GetParam().kind) << result.fault->words;
    EXPECT_TRUE(FilesIn(folder.Path()).empty());
    EXPECT_EQ(CheckVoiceFile(file).voice, std::nullopt);
}

const Bytes kTake = test::Take(1.0, 5);

INSTANTIATE_TEST_SUITE_P(
    VoiceFile, HostileFiles,
    testing::Values(
        HostileFile{"a path outside", [] { return VoiceFile({Entry("../number-03.wav", kTake)}); },
                    "the entry '../number-03.wav' has a path", ArchiveFaultKind::Unsafe},
        HostileFile{"an absolute path", [] { return VoiceFile({Entry("/tmp/number-03.wav", kTake)}); },
                    "the entry '/tmp/number-03.wav' has a path", ArchiveFaultKind::Unsafe},
        HostileFile{"a Windows path", [] { return VoiceFile({Entry("voices\\number-03.wav", kTake)}); }, "has a path", ArchiveFaultKind::Unsafe},
        HostileFile{"a drive", [] { return VoiceFile({Entry("C:number-03.wav", kTake)}); }, "has a path", ArchiveFaultKind::Unsafe},
        HostileFile{"an unknown entry", [] { return VoiceFile({Entry("number-03.wav", kTake), Text("run.sh", "rm")}); },
                    "the entry 'run.sh' is no recorded line of a voice", ArchiveFaultKind::Unsafe},
        HostileFile{"a control character in a name",
                    [] { return test::Renamed(VoiceFile({Entry("~[2Jnumber-03.wav", kTake)}), "~[2J", "\x1b[2J"); },
                    "the entry '?[2Jnumber-03.wav' is no recorded line", ArchiveFaultKind::Unsafe},
        HostileFile{"the same entry twice",
                    [] {
                        return test::Renamed(VoiceFile({Entry("number-03.wav", kTake), Entry("number-04.wav", kTake)}),
                                             "number-04.wav", "number-03.wav");
                    },
                    "it holds two entries of one name", ArchiveFaultKind::Damaged},
        HostileFile{"a huge entry", [] { return VoiceFile({Entry("praise.wav", Bytes(600 * 1024, 0))}); },
                    "the entry 'praise.wav' is too large (614400 bytes; a recorded line is at most 524288)", ArchiveFaultKind::TooLarge},
        HostileFile{"a false size",
                    [] { return WithDeclaredSize(VoiceFile({Entry("number-03.wav", kTake)}), "number-03.wav", 100); },
                    "'number-03.wav'", ArchiveFaultKind::Damaged},
        HostileFile{"a zip bomb declared small",
                    [] {
                        return WithDeclaredSize(VoiceFile({Entry("praise.wav", Bytes(20 << 20, 0))}), "praise.wav", 1000);
                    },
                    "'praise.wav'", ArchiveFaultKind::TooLarge},
        HostileFile{"a zip bomb of many lines",
                    [] {
                        Entries lines;
                        for (const SpokenLine& line : SpokenLines()) lines.push_back(Entry(std::string(line.file), Bytes(500 * 1024, 0)));
                        return VoiceFile(lines);
                    },
                    "it unpacks to more than 8388608 bytes", ArchiveFaultKind::TooLarge},
        HostileFile{"too many entries",
                    [] {
                        Entries many;
                        for (int i = 0; i < 40; ++i) many.push_back(Text("x" + std::to_string(i), "x"));
                        return Zip(many);
                    },
                    "it holds 40 entries, more than the 23 a voice has", ArchiveFaultKind::TooLarge},
        HostileFile{"not a zip", [] { return test::Take(0.5, 1); }, "it is not a zip archive", ArchiveFaultKind::Damaged},
        HostileFile{"nothing at all", [] { return Bytes{}; }, "it is empty", ArchiveFaultKind::Damaged},
        HostileFile{"a cut file",
                    [] {
                        Bytes image = VoiceFile({Entry("number-03.wav", kTake), Entry("praise.wav", kTake)});
                        image.resize(image.size() * 2 / 3);
                        return image;
                    },
                    "zip archive", ArchiveFaultKind::Damaged},
        HostileFile{"a file too large to be a voice", [] { return Bytes(9 << 20, 'P'); }, "it is too large for a voice", ArchiveFaultKind::TooLarge},
        HostileFile{"a WAVE that is not one", [] { return VoiceFile({Entry("number-03.wav", Bytes(5000, 'x'))}); },
                    "'number-03.wav' is not a WAVE file the game can play", ArchiveFaultKind::Damaged},
        HostileFile{"a take far too long", [] { return VoiceFile({Entry("number-03.wav", test::Take(9.0, 1))}); },
                    "'number-03.wav' lasts 9.0 s, longer than the line may (3.5 s)", ArchiveFaultKind::Damaged},
        HostileFile{"no manifest", [] { return Zip({Entry("number-03.wav", kTake)}); }, "it has no manifest", ArchiveFaultKind::Damaged},
        HostileFile{"no line", [] { return VoiceFile({}); }, "it holds no recorded line", ArchiveFaultKind::Damaged},
        HostileFile{"a manifest too large",
                    [] { return Zip({Text("manifest.txt", std::string(5000, '#')), Entry("number-03.wav", kTake)}); },
                    "its manifest is too large", ArchiveFaultKind::TooLarge},
        HostileFile{"a manifest of something else",
                    [] { return Zip({Text("manifest.txt", "hello\n"), Entry("number-03.wav", kTake)}); },
                    "its manifest is not that of a voice", ArchiveFaultKind::Damaged},
        HostileFile{"a name that leads out", [] { return VoiceFile({Entry("number-03.wav", kTake)}, "../../Oma"); },
                    "the voice's name in its manifest, '../../Oma', is no voice's name: it could lead out", ArchiveFaultKind::NotAName},
        HostileFile{"a manifest that lists a line not there",
                    [] {
                        return Zip({Text("manifest.txt", "kwendo-voice 1\nname Oma\nfile number-03.wav 10\n"),
                                    Entry("goodbye.wav", kTake)});
                    },
                    "its manifest lists 'number-03.wav' of 10 bytes, which it does not hold", ArchiveFaultKind::Damaged},
        HostileFile{"a manifest with a false size",
                    [] {
                        return Zip({Text("manifest.txt", "kwendo-voice 1\nname Oma\nfile number-03.wav 10\n"),
                                    Entry("number-03.wav", kTake)});
                    },
                    "its manifest lists 'number-03.wav' of 10 bytes", ArchiveFaultKind::Damaged}),
    [](const testing::TestParamInfo<HostileFile>& info) {
        std::string name;
        for (char c : info.param.what) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
}  // namespace kw
