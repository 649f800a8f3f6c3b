// The points of a game without the window: by speed and level, the cost of a miss and its
// reproach, the verdict.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/scoring.h"
#include "game/rules/sounds.h"

namespace {

// Every tick count of the answer time on every level.
TEST(PointsFor, FallWithTheTicksAndRiseWithTheLevelOnlyWhileQuick) {
    //                              ticks: 0  1  2  3  4  5  6  7  8  9 10 15
    const int expected[3][12] = {/* easy */ {5, 5, 4, 3, 3, 2, 2, 2, 2, 2, 1, 1},
                                 /* medium */ {6, 6, 5, 4, 4, 3, 3, 2, 2, 2, 1, 1},
                                 /* hard */ {7, 7, 6, 5, 5, 4, 4, 2, 2, 2, 1, 1}};
    const int ticks[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15};
    for (int level = 0; level < 3; ++level)
        for (int t = 0; t < 12; ++t)
            EXPECT_EQ(PointsFor(static_cast<std::uint16_t>(ticks[t]), static_cast<Level>(level)), expected[level][t])
                << "level " << level << ", " << ticks[t] << " ticks";
}

TEST(PointsForAnswer, ATimeOutEarnsNothingAClickItsTicksOnTheLevelOfTheState) {
    TGameState state{};
    state.Level = 2;
    state.AnswerTicks = 3;
    EXPECT_EQ(PointsForAnswer(state, true), 5);
    EXPECT_EQ(PointsForAnswer(state, false), 0);
}

// One question's misses from a toggle: the reproaches, the miss count and the score.
struct MissesCase {
    int toggle;
    std::vector<std::string_view> reproaches;
    std::vector<int> missCounts;
};

class Misses : public ::testing::TestWithParam<MissesCase> {};

TEST_P(Misses, AlternateAndGrowSternerAtTheThirdMissWhichCountsAsTheFirstAgain) {
    TGameState state{};
    state.WrongSoundToggle = static_cast<std::uint16_t>(GetParam().toggle);
    for (std::size_t miss = 0; miss < GetParam().reproaches.size(); ++miss) {
        SCOPED_TRACE(miss);
        EXPECT_EQ(CountMiss(state), GetParam().reproaches[miss]);
        EXPECT_EQ(state.MissCount, GetParam().missCounts[miss]);
        EXPECT_EQ(state.WrongSoundToggle, (GetParam().toggle + miss + 1) % 2);
    }
}

using namespace sounds;
INSTANTIATE_TEST_SUITE_P(
    Table, Misses,
    ::testing::Values(MissesCase{0,
                                 {kGentleReproach, kOtherReproach, kSternReproach, kOtherReproach, kSternReproach},
                                 {1, 2, 1, 2, 1}},
                      // From the other toggle every third miss falls on the other reproach,
                      // which never grows stern; it counts as the first again all the same.
                      MissesCase{1,
                                 {kOtherReproach, kGentleReproach, kOtherReproach, kGentleReproach, kOtherReproach},
                                 {1, 2, 1, 2, 1}}));

// A miss costs three points, but never the last one, and takes none from nothing.
TEST(CountMiss, CostsThreePointsButLeavesTheLastOne) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 1}, {5, 2}, {20, 17}};
    for (const auto& [before, after] : cases) {
        TGameState state{};
        state.Score = before;
        state.PointSum = 50;
        CountMiss(state);
        EXPECT_EQ(state.Score, after) << before;
        EXPECT_EQ(state.PointSum, 50);
    }
}

TEST(VerdictSound, PraisesFromThirtySixPoints) {
    EXPECT_EQ(VerdictSound(0), kEncouragement);
    EXPECT_EQ(VerdictSound(35), kEncouragement);
    EXPECT_EQ(VerdictSound(36), kPraise);
    EXPECT_EQ(VerdictSound(112), kPraise);
}

}  // namespace
