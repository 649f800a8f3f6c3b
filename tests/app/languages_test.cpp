// The five languages: every spoken line recorded, every text and worded picture there and
// shown by the window in its place; what a language lacks comes in German.
#include <cstring>

#include "app/texts.h"
#include "form_fixture.h"
#include "media/pictures.h"
#include "media/resources.h"
#include "media/wave.h"
#include "toolkit/font.h"

using namespace kw;

namespace {

// Pairs a pointer to a WindowTexts member with a printable name. One loop can then read the same
// line from the tested language and from German, and the name appears in the trace when a check
// fails.
struct TextLine {
    const char* WindowTexts::*line;
    const char* name;
};
constexpr TextLine kLines[] = {
    {&WindowTexts::caption, "caption"},           {&WindowTexts::points, "points"},
    {&WindowTexts::onePoint, "onePoint"},         {&WindowTexts::sum, "sum"},
    {&WindowTexts::noMouse, "noMouse"},           {&WindowTexts::noSoundCard, "noSoundCard"},
    {&WindowTexts::cannotBeUsed, "cannotBeUsed"}, {&WindowTexts::forPreschool, "forPreschool"},
    {&WindowTexts::date, "date"},
};

// The recordings with words; the effects are German alone.
constexpr const char* kSpoken[] = {"SOUND0",  "SOUND1",  "SOUND2",  "SOUND3",  "SOUND4",  "SOUND5",
                                   "SOUND6",  "SOUND7",  "SOUND8",  "SOUND9",  "SOUND10", "SOUND11",
                                   "SOUND12", "SOUND13", "SOUND14", "SOUND15", "SOUND17", "SOUND18",
                                   "SOUND19", "SOUND20", "SOUND22", "SOUND25"};
// For a language other than German, FindOwnResource has to come back empty for these names, while
// FindResource still delivers the German bytes.
constexpr const char* kEffects[] = {"SOUND16", "SOUND21", "SOUND23", "SOUND26", "SOUND27"};

// The picture test derives the expected file format from the name: a prefix of Image_V or Image_N
// means JPEG, anything else a bitmap. A name added here has to follow that rule or the test's rule
// has to change.
constexpr const char* kWordedPictures[] = {"Image_Anleitung", "SpeedButton_Start", "SpeedButton_Beenden",
                                           "Image_Vor_oben", "Image_Nach_Oben"};
// The word is the same as the German one: the German picture serves.
bool GermanWordServes(Language language, std::string_view picture) {
    // For this one pair the test expects no file of the language's own and pixels equal to the
    // German picture's. Every other pair has to have its own file.
    return language == Language::English && picture == "SpeedButton_Start";
}

class LanguageTest : public FormTest, public ::testing::WithParamInterface<Language> {
protected:
    // The language is set before the window is built, because the tests compare captions and
    // pictures that the window received while it was being created.
    void SetUp() override {
        SetLanguage(GetParam());
        FormTest::SetUp();
    }
    // The language outlives a single test. LayoutTest expects German texts without choosing a
    // language, so German is put back once the window is gone.
    void TearDown() override {
        FormTest::TearDown();
        SetLanguage(Language::German);
    }
    const WindowTexts& Own() const { return OwnTexts(GetParam()); }
    bool German() const { return GetParam() == Language::German; }
};

// Supplies the suffix of each test's name. GoogleTest accepts only letters, digits and underscores
// there, and no two languages may share a code.
std::string NameOf(const ::testing::TestParamInfo<Language>& info) { return std::string(LanguageCode(info.param)); }

int RightOf(const Control* c) { return c->Left() + c->Width(); }

TEST_P(LanguageTest, EveryLineIsItsOwnAndTheWindowShowsIt) {
    for (const TextLine& t : kLines) {
        SCOPED_TRACE(t.name);
        const char* own = Own().*t.line;
        ASSERT_NE(own, nullptr);
        EXPECT_GT(std::strlen(own), 0u);
        if (!German()) {
            // Compares characters, not addresses, so a German text copied into another language's
            // table fails as well. German is left out because it would be compared with itself.
            EXPECT_STRNE(own, OwnTexts(Language::German).*t.line);
        }
        EXPECT_STREQ(Text(t.line), own);
    }
    EXPECT_EQ(Form1->Caption(), Own().caption);
    // Build has reset GameState, so the window has to open with the caption for zero points.
    EXPECT_EQ(Form1->Label_Punkte->Caption(), PointsCaption(0));
    EXPECT_EQ(Form1->Label5->Caption(), Own().sum);
    EXPECT_EQ(Form1->Label3->Caption(), Own().noMouse);
    EXPECT_EQ(Form1->Label1->Caption(), Own().noSoundCard);
    EXPECT_EQ(Form1->Label2->Caption(), Own().cannotBeUsed);
    EXPECT_EQ(Form1->Label4->Caption(), Own().cannotBeUsed);
    EXPECT_EQ(Form1->StatusBar1->PanelText(2), Own().date);
    // Only the start and the end of this panel's text are checked; the run of spaces between them
    // may differ in length.
    const std::string line = Form1->StatusBar1->PanelText(4);
    EXPECT_TRUE(line.starts_with(std::string(Own().forPreschool) + " ")) << line;
    EXPECT_TRUE(line.ends_with(" kwendo@example.org")) << line;
}

TEST_P(LanguageTest, EveryLineFitsItsPlace) {
    for (Label* l : {Form1->Label1, Form1->Label2, Form1->Label3, Form1->Label4}) {
        SCOPED_TRACE(l->Caption());
        // A margin of 4 pixels is kept on both sides of the warning panel. In a panel 320 wide, a
        // label has to lie between x 4 and x 316.
        EXPECT_GE(l->Left(), 4);
        EXPECT_LE(RightOf(l), l->Parent()->Width() - 4);
    }
    // The sum's word ends before the sum; the most points a game can earn stay in the badge.
    EXPECT_LE(RightOf(Form1->Label5), Form1->Label_Pointsum->Left());
    // The window was built with zero points, so the longest caption is set by hand. With the
    // layout's numbers the badge ends at 508 + 87 = 595, and a label starting at 515 has to end by
    // 593.
    Form1->Label_Punkte->SetCaption(PointsCaption(112));
    EXPECT_LE(RightOf(Form1->Label_Punkte), RightOf(Form1->Shape_Punkte) - 2) << Form1->Label_Punkte->Caption();
    // The status bar's texts within their panels, the address included.
    const Font statusFont{Typeface::MSSansSerif, 11, false};
    for (int panel : {2, 4}) {
        const std::string& text = Form1->StatusBar1->PanelText(panel);
        // Leaves 4 pixels of the panel free: a panel 342 wide takes at most 338 pixels of text.
        EXPECT_LE(MeasureText(text, statusFont).width, Form1->StatusBar1->PanelRect(panel).w - 4) << text;
    }
}

TEST_P(LanguageTest, EveryLineIsSpokenInItAndTheEffectsAreGerman) {
    for (const char* name : kSpoken) {
        SCOPED_TRACE(name);
        const auto own = FindOwnResource(GetParam(), name);
        ASSERT_FALSE(own.empty());
        EXPECT_TRUE(ReadWave(own));
        // Equal data pointers show that the lookup returned the very same stored bytes, not merely
        // a recording that sounds alike.
        EXPECT_EQ(FindResource(name).data(), own.data()) << "the game's voice speaks its own language";
    }
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        if (!German()) {
            EXPECT_TRUE(FindOwnResource(GetParam(), name).empty());
        }
        EXPECT_EQ(FindResource(name).data(), FindOwnResource(Language::German, name).data());
    }
}

TEST_P(LanguageTest, EveryWordedPictureIsItsOwnAndShownInTheWindow) {
    for (const char* name : kWordedPictures) {
        SCOPED_TRACE(name);
        const bool jpeg = std::string_view(name).starts_with("Image_V") || std::string_view(name).starts_with("Image_N");
        const bool own = German() || !GermanWordServes(GetParam(), name);
        const StoredFile stored = FindOwnStored(GetParam(), name);
        // The file has to exist exactly when the language needs its own picture, so a superfluous
        // English start button would fail here too.
        EXPECT_EQ(stored.bytes.empty(), !own);
        if (own) {
            EXPECT_EQ(stored.format, jpeg ? FileFormat::Jpeg : FileFormat::Bitmap);
        }
        const Bitmap* shown = BuiltInPicture(name);
        ASSERT_NE(shown, nullptr);
        // LoadPicture follows the current language, so German is switched on just for this load.
        // The tested language has to return before the next round, whose BuiltInPicture call
        // depends on it.
        SetLanguage(Language::German);
        const auto german = LoadPicture(name);
        SetLanguage(GetParam());
        ASSERT_TRUE(german);
        // The window's places have a fixed size, so a translated picture has to match the German
        // one in width and height.
        EXPECT_EQ(shown->width, german->width);
        EXPECT_EQ(shown->height, german->height);
        // Works in both directions: the pixels have to be equal for German and for the English
        // start button, and have to differ wherever the language has its own picture.
        EXPECT_EQ(shown->pixels == german->pixels, German() || !own);
    }
    // These compare pointers, so BuiltInPicture has to return the same bitmap the window was
    // given, even after the language changes in the loop above.
    EXPECT_EQ(Form1->Image_Anleitung->Picture(), BuiltInPicture("Image_Anleitung"));
    EXPECT_EQ(Form1->Image_Vor_oben->Picture(), BuiltInPicture("Image_Vor_oben"));
    EXPECT_EQ(Form1->Image_Nach_Oben->Picture(), BuiltInPicture("Image_Nach_Oben"));
    EXPECT_EQ(Form1->SpeedButton_Start->Glyph(), BuiltInPicture("SpeedButton_Start"));
    EXPECT_EQ(Form1->SpeedButton_Beenden->Glyph(), BuiltInPicture("SpeedButton_Beenden"));
    // A picture without words is the German one.
    EXPECT_EQ(Form1->Image_VorNach_unten->Picture(),
              BuiltInPicture("Image_VorNach_unten"));
    if (!German()) {
        EXPECT_TRUE(FindOwnResource(GetParam(), "Image_VorNach_unten").empty());
    }
}

TEST_P(LanguageTest, TheClosedCurtainsGreetInIt) {
    Application.ShowMainForm();
    Form1->PaintPendingWithin(Form1->Bounds());
    const Bitmap* hello = BuiltInPicture("Image_Vor_oben");
    ASSERT_NE(hello, nullptr);
    // The upper curtain down to the row where the lower one begins.
    int differing = 0;
    // The picture has 215 rows, but the lower curtain begins at y 304 and covers the last one.
    // Rows 0 to 213 land on y 90 to 303. Mismatches are counted so that a failure gives one number
    // instead of up to 92,020 messages.
    for (int y = 0; y < 214; ++y)
        for (int x = 0; x < 430; ++x) differing += backend.FramePixel(28 + x, 90 + y) != hello->At(x, y);
    EXPECT_EQ(differing, 0);
}

// The points as each language counts them: one point in the singular, and in French nothing too.
struct Count {
    Language language;
    int points;
    const char* caption;
};
// The negative rows show that the singular goes by the size of the number: -1 takes it, -3 does
// not. German keeps its plural word even for one point.
constexpr Count kCounts[] = {
    {Language::German, 0, "0 Punkte"},   {Language::German, 1, "1 Punkte"},   {Language::English, 0, "0 points"},
    {Language::English, 1, "1 point"},   {Language::English, -1, "-1 point"}, {Language::English, -3, "-3 points"},
    {Language::French, 0, "0 point"},    {Language::French, 1, "1 point"},    {Language::French, -1, "-1 point"},
    {Language::French, 2, "2 points"},   {Language::French, -3, "-3 points"}, {Language::Spanish, 0, "0 puntos"},
    {Language::Spanish, 1, "1 punto"},   {Language::Italian, 0, "0 punti"},   {Language::Italian, 1, "1 punto"},
    {Language::Italian, 112, "112 punti"},
};

// Needs no window, so it sets the language itself for each row. The check inside the loop does not
// abort the test, so German is restored even after a mismatch.
TEST(PointsCaption, CountsAsTheLanguageDoes) {
    for (const Count& c : kCounts) {
        SetLanguage(c.language);
        EXPECT_EQ(PointsCaption(c.points), c.caption) << LanguageCode(c.language);
    }
    SetLanguage(Language::German);
}

// Runs each LanguageTest once per entry of Languages(), so a language added there is tested
// without a change here.
INSTANTIATE_TEST_SUITE_P(Every, LanguageTest, ::testing::ValuesIn(Languages().begin(), Languages().end()), NameOf);

}  // namespace
