// On the page a voice is passed on through the browser: the export is handed over as a
// download, an import reads the file the adult picks; no file is named in the window.
#include <fstream>
#include <iterator>

#include "recorder_fixture.h"
#include "voice/voice_archive.h"

using namespace kw;

namespace {

constexpr int kRate = 48000;

class RecorderBrowserFiles : public RecorderTest {
protected:
    void SetUp() override {
        browser = BrowserFiles{
            [this](const std::filesystem::path& file) {
                std::ifstream in(file, std::ios::binary);
                handedOver.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                handedName = file.filename().string();
            },
            [this](std::size_t most) {
                asked = most;
                return picked;
            }};
        alsoTell = [this](const std::string& words) { told.push_back(words); };
        RecorderTest::SetUp();
        RecordSaying(Joined({Quiet(kRate, 0.3), Vowel(kRate, 1.0, 220)}), kRate);
    }

    std::optional<std::vector<std::uint8_t>> handedOver;
    std::string handedName;
    std::optional<std::vector<std::uint8_t>> picked;
    std::size_t asked = 0;
    std::vector<std::string> told;  // what the page's screen readers were given
};

TEST_F(RecorderBrowserFiles, NoFileIsNamedAndTabPassesTheFieldBy) {
    EXPECT_FALSE(window->Edit_File->Visible());
    EXPECT_FALSE(window->Label_FileHint->Visible());
    for (int i = 0; i < 20; ++i) {
        Press(Key::Tab);
        EXPECT_NE(window->KeyStop(), window->Edit_File);
    }
}

TEST_F(RecorderBrowserFiles, TheExportIsHandedOverWholeAndTheImportTakesThePickedFile) {
    Click(window->SpeedButton_Export);
    ASSERT_TRUE(handedOver);
    EXPECT_EQ(handedName, "Stimme 1.kwendo-voice");
    EXPECT_EQ(News(), "Exportiert: Stimme 1.kwendo-voice");
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), News());  // the screen readers are told each news line too
    const ImportCheck check = CheckVoiceFile(*handedOver);
    ASSERT_TRUE(check.voice) << check.fault->words;
    EXPECT_EQ(check.voice->name, "Stimme 1");

    picked = handedOver;
    Click(window->SpeedButton_Import);
    EXPECT_GT(asked, std::size_t{1} << 20);  // as much as a voice may be, and more
    EXPECT_EQ(News(), "Importiert als „Stimme 1 2“.");
    EXPECT_EQ(store.Recorded("Stimme 1 2").size(), 1u);
}

TEST_F(RecorderBrowserFiles, NoFilePickedChangesNothingAndSaysNothingNew) {
    const std::string before = News();
    Click(window->SpeedButton_Import);
    EXPECT_EQ(News(), before);
    EXPECT_EQ(store.Voices(), std::vector<std::string>{"Stimme 1"});
}

TEST_F(RecorderBrowserFiles, AHostileFileIsRefusedInWordsAndNothingIsKept) {
    picked = std::vector<std::uint8_t>{'P', 'K', 3, 4, 0, 0};
    Click(window->SpeedButton_Import);
    EXPECT_EQ(News(), "Import fehlgeschlagen: Die Datei ist keine Stimme oder beschädigt.");
    EXPECT_EQ(store.Voices(), std::vector<std::string>{"Stimme 1"});
}

}  // namespace
