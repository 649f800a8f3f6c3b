// A voice passed on from the recorder: exported to the file named in the field or, with none
// named, beside the user's home; imported under the next free name; a file that will not do
// is told in words and nothing of it is kept.
#include <cerrno>

#include "recorder_fixture.h"
#include "voice/safe_write.h"
#include "voice/zip_image.h"

using namespace kw;

namespace {

constexpr int kRate = 48000;

class RecorderFiles : public RecorderTest {
protected:
    void SetUp() override {
        RecorderTest::SetUp();
        RecordSaying(Joined({Quiet(kRate, 0.2), Vowel(kRate, 1.0, 220)}), kRate);
        ASSERT_EQ(window->Recorder().News(), RecorderNews::Kept);
    }
    void NameFile(const std::string& name) {
        window->Edit_File->SetText(name);
    }
};

TEST_F(RecorderFiles, AVoiceExportedIsImportedUnderTheNextFreeName) {
    EXPECT_EQ(window->Label_FileHint->Caption(), "Ohne Eingabe: ~/Stimme 1.kwendo-voice");
    Click(window->SpeedButton_Export);
    const auto file = home.Path() / "Stimme 1.kwendo-voice";
    EXPECT_EQ(News(), "Exportiert: " + file.string());
    ASSERT_TRUE(std::filesystem::exists(file));
    NameFile("Stimme 1.kwendo-voice");  // a name alone lies in the home
    Click(window->SpeedButton_Import);
    const std::string keptAs = window->Edit_Name->Text();
    EXPECT_NE(keptAs, "Stimme 1");
    EXPECT_EQ(News(), "Importiert als „" + keptAs + "“.");
    EXPECT_EQ(store.Voices(), (std::vector<std::string>{"Stimme 1", keptAs}));
    EXPECT_EQ(Kept(keptAs, 0), Kept("Stimme 1", 0));
    EXPECT_EQ(window->Shape_Mark[0]->BrushColor(), clGreen);
}

TEST_F(RecorderFiles, AFileNamedWholeIsWrittenWhereItSays) {
    const auto file = home.Path() / "elsewhere" / "oma.kwendo-voice";
    std::filesystem::create_directory(file.parent_path());
    NameFile(file.string());
    Click(window->SpeedButton_Export);
    EXPECT_EQ(News(), "Exportiert: " + file.string());
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(RecorderFiles, AFileThatWillNotDoIsToldAndNothingIsKept) {
    Click(window->SpeedButton_Import);
    EXPECT_EQ(News(), "Erst den Namen der Datei eingeben.");
    NameFile("missing.kwendo-voice");
    Click(window->SpeedButton_Import);
    EXPECT_EQ(News(), "Die Datei lässt sich nicht lesen: " + (home.Path() / "missing.kwendo-voice").string());
    test::WriteBytes(home.Path() / "notes.txt", test::Pattern(300, 7));
    NameFile("notes.txt");
    Click(window->SpeedButton_Import);
    EXPECT_EQ(News(), "Import fehlgeschlagen: Die Datei ist keine Stimme oder beschädigt.");
    EXPECT_EQ(window->Panel_News->Color(), clRed);
    EXPECT_EQ(store.Voices(), std::vector<std::string>{"Stimme 1"});
    // An export to a folder that is not there is told too.
    NameFile((home.Path() / "nowhere" / "x.kwendo-voice").string());
    Click(window->SpeedButton_Export);
    EXPECT_EQ(News(), "Export fehlgeschlagen: Die Datei konnte nicht geschrieben werden.");
}

// What went wrong is told in the window's language, without the command line's English.
TEST_F(RecorderFiles, AFaultIsToldInTheWindowsLanguage) {
    struct Case {
        Language language;
        const char* refused;
        const char* unwritten;
    } cases[] = {
        {Language::German, "Import fehlgeschlagen: Die Datei enthält Fremdes; aus Sicherheitsgründen abgelehnt.",
         "Export fehlgeschlagen: Der Speicher ist voll."},
        {Language::French, "L'import a échoué : Le fichier contient des parties étrangères ; refusé par sécurité.",
         "L'export a échoué : Le disque est plein."},
    };
    const auto file = home.Path() / "fremd.kwendo-voice";
    test::WriteBytes(file, *ZipImage(std::vector<ZipEntry>{{"../number-03.wav", test::Pattern(300, 3)}}));
    for (const Case& c : cases) {
        Open("Stimme 1", c.language);
        NameFile(file.string());
        Click(window->SpeedButton_Import);
        EXPECT_EQ(News(), c.refused);
        EXPECT_EQ(store.Voices(), std::vector<std::string>{"Stimme 1"});
        FailWritesAt(WriteStep::Write, ENOSPC);
        NameFile((home.Path() / "Oma.kwendo-voice").string());
        Click(window->SpeedButton_Export);
        FailWritesAt(std::nullopt, 0);
        EXPECT_EQ(News(), c.unwritten);
        EXPECT_FALSE(std::filesystem::exists(home.Path() / "Oma.kwendo-voice"));
    }
}

}  // namespace
