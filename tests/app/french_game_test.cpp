// A child at home in French: the first questions of a game asked by the French voice, the
// window's pictures and words in French.
#include "app/texts.h"
#include "game_fixture.h"
#include "media/pictures.h"
#include "media/resources.h"

using namespace kw;

namespace {

class FrenchGame : public GameTest {
protected:
    void SetUp() override {
        SetLanguage(Language::French);
        GameTest::SetUp();
        // Each sound started, with the recording the game finds for it.
        ListenToSoundNames([this](std::string_view name) {
            sounds.emplace_back(name);
            recordings.push_back(FindResource(name).data());
        });
    }
    void TearDown() override {
        GameTest::TearDown();
        SetLanguage(Language::German);
    }
    // The picture stands on the frame at (left, top), its white left out over `ground`.
    ::testing::AssertionResult OnTheFrame(const char* name, int left, int top, Pixel ground) {
        const Bitmap* picture = BuiltInPicture(name);
        if (!picture) return ::testing::AssertionFailure() << name << " is missing";
        for (int y = 0; y < picture->height; ++y)
            for (int x = 0; x < picture->width; ++x) {
                const Pixel p = picture->At(x, y);
                const Pixel want = p == PixelRGB(255, 255, 255) ? ground : p;
                if (backend.FramePixel(left + x, top + y) != want)
                    return ::testing::AssertionFailure() << name << " differs at " << x << "," << y;
            }
        return ::testing::AssertionSuccess();
    }
    std::vector<const std::uint8_t*> recordings;
};

TEST_F(FrenchGame, AsksForEachNumberInFrenchUnderTheFrenchBanner) {
    StartGame();
    std::vector<int> asked;
    for (int question = 0; question < 5; ++question) {
        asked.push_back(WantedCell());
        AnswerRight(700);
    }
    asked.push_back(WantedCell());
    ASSERT_EQ(sounds.size(), recordings.size());
    for (int number : asked) {
        SCOPED_TRACE(number);
        const auto prompt = std::find(sounds.begin(), sounds.end(), Prompt(number));
        ASSERT_NE(prompt, sounds.end());
        const auto french = FindOwnResource(Language::French, Prompt(number));
        ASSERT_FALSE(french.empty());
        EXPECT_EQ(recordings[static_cast<std::size_t>(prompt - sounds.begin())], french.data());
        EXPECT_NE(french.data(), FindOwnResource(Language::German, Prompt(number)).data());
    }
    // The effects between them are the German ones, the only ones there are.
    const auto click = std::find(sounds.begin(), sounds.end(), "SOUND27");
    ASSERT_NE(click, sounds.end());
    EXPECT_EQ(recordings[static_cast<std::size_t>(click - sounds.begin())],
              FindOwnResource(Language::German, "SOUND27").data());

    EXPECT_EQ(Form1->Label_Punkte->Caption(), std::to_string(GameState.Score) + " points");
    Form1->PaintPendingWithin(Form1->Bounds());
    const Pixel window = ToPixel(Form1->Color());
    EXPECT_TRUE(OnTheFrame("Image_Anleitung", Form1->Image_Anleitung->Left(), Form1->Image_Anleitung->Top(), window));
    EXPECT_FALSE(FindOwnResource(Language::French, "Image_Anleitung").empty());
}

}  // namespace
