// Which picture the next game hides, without the window.
#include <gtest/gtest.h>

#include <set>

#include "draws.h"
#include "game/rules/reward_picture.h"

namespace {

// By the last game's picture, points and level and the level now, with the draw scripted.
struct PictureCase {
    const char* name;
    // A previousPicture of 13 is the disc; lastLevel is the level on which previousScore was
    // earned, level the one about to be played.
    int previousPicture, previousScore, lastLevel, level;
    // Numbers count from 0 and pictures from 1, so a draw of 8 means picture 9.
    std::vector<int> draws;
    HiddenPicture picture;
};

class RewardPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(RewardPicture, FollowsTheRulesInTheirPrecedence) {
    const PictureCase c = GetParam();
    TGameState state{};
    state.PictureNumber = static_cast<std::uint16_t>(c.previousPicture);
    state.PreviousScore = c.previousScore;
    state.LastGameLevel = static_cast<std::uint16_t>(c.lastLevel);
    state.Level = static_cast<std::uint16_t>(c.level);
    Script script;
    script.numbers.assign(c.draws.begin(), c.draws.end());
    EXPECT_EQ(RewardPictureFor(state, script.draw()), c.picture);
    // A leftover number would mean fewer draws than the case describes; one draw too many fails
    // inside Script.
    EXPECT_TRUE(script.numbers.empty()) << "every scripted draw is made";
}

using enum HiddenPicture;
// The first number is drawn even where a rule then overrides it, hence the {0} in the disc and
// cake rows. A picture equal to the previous one is drawn again: after 9, two draws of 8 are
// thrown back and 0 gives the apple. Coming from the disc outranks both rewards, as the rows with
// 95 and 80 points show. The cake depends on the last game's level, not the coming one.
INSTANTIATE_TEST_SUITE_P(
    Table, RewardPicture,
    ::testing::Values(PictureCase{"Drawn", 4, 30, 0, 0, {8}, Cattle},
                      PictureCase{"NeverTheSameTwice", 9, 30, 0, 0, {8, 8, 0}, Apple},
                      PictureCase{"TheDuckOnTheEasyLevel", 4, 30, 0, 0, {1}, Duck},
                      PictureCase{"OnTheMiddleLevelTheFrogForTheDuck", 4, 30, 1, 1, {1, 0}, Frog},
                      PictureCase{"OnTheHardLevelTheBalloonsForTheDuck", 4, 30, 2, 2, {1, 4}, Balloons},
                      PictureCase{"AfterTheDiscComeTheBalloons", 13, 95, 2, 2, {0}, Balloons},
                      PictureCase{"AfterTheDiscEvenAPerfectEasyGame", 13, 80, 0, 0, {0}, Balloons},
                      PictureCase{"APerfectEasyGameEarnsTheCake", 5, 80, 0, 0, {0}, Cake},
                      PictureCase{"TheCakeAgainAfterTheCake", 11, 80, 0, 1, {0}, Cake},
                      PictureCase{"EightyOnTheMiddleLevelIsDrawn", 5, 80, 1, 1, {0}, Apple},
                      PictureCase{"MoreThanNinetyEarnsTheDisc", 5, 91, 2, 1, {0}, Disc},
                      PictureCase{"NinetyIsDrawn", 5, 90, 2, 2, {0}, Apple}),
    [](const ::testing::TestParamInfo<PictureCase>& test) { return std::string(test.param.name); });

TEST(RewardPictureFor, TheDrawsCoverTheTwelvePicturesOfEachLevelButTheLast) {
    std::set<int> easy, middle;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        TGameState state{};
        // Picture 1 counts as just shown, so it is missing from both sets, and the score of 0
        // keeps the earned pictures out.
        state.PictureNumber = 1;
        easy.insert(static_cast<int>(RewardPictureFor(state, Seeded(seed))));
        state.Level = 1;
        middle.insert(static_cast<int>(RewardPictureFor(state, Seeded(seed))));
    }
    EXPECT_EQ(easy, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Picture 2, the duck, is also missing here, because above the easy level another draw
    // replaces it.
    EXPECT_EQ(middle, (std::set<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(HiddenPictureOf, AnyNumberOutsideTheThirteenShowsTheDisc) {
    EXPECT_EQ(HiddenPictureOf(1), Apple);
    EXPECT_EQ(HiddenPictureOf(12), Cart);
    EXPECT_EQ(HiddenPictureOf(13), Disc);
    // 0 and 14 lie just outside the range at either end.
    EXPECT_EQ(HiddenPictureOf(0), Disc);
    EXPECT_EQ(HiddenPictureOf(14), Disc);
}

}  // namespace
