// The generator reseeds from the time its caller reads: a game in virtual time draws the
// same numbers every run, and no two reseeds draw alike.
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/random.h"

namespace {

std::vector<int> DrawsAfterReseed(std::uint32_t runSeed, const std::vector<std::int64_t>& moments) {
    RandSeed(runSeed);
    std::vector<int> draws;
    for (std::int64_t now : moments) {
        Randomize(now);
        for (int i = 0; i < 8; ++i) draws.push_back(Random(1000));
    }
    return draws;
}

}  // namespace

TEST(Randomize, TheSameRunAtTheSameMomentsDrawsTheSameNumbers) {
    EXPECT_EQ(DrawsAfterReseed(7, {1000, 250000}), DrawsAfterReseed(7, {1000, 250000}));
}

TEST(Randomize, DrawsDifferByTheMomentByTheRunAndByTheReseed) {
    const std::vector<int> base = DrawsAfterReseed(7, {1000});
    EXPECT_NE(base, DrawsAfterReseed(7, {2000}));  // another moment
    EXPECT_NE(base, DrawsAfterReseed(8, {1000}));  // another run
    // Two reseeds at one moment: the second draws anew.
    const std::vector<int> twice = DrawsAfterReseed(7, {1000, 1000});
    EXPECT_NE(std::vector<int>(twice.begin(), twice.begin() + 8), std::vector<int>(twice.begin() + 8, twice.end()));
}

TEST(Random, DrawsBelowTheBoundAndZeroForNoBound) {
    RandSeed(3);
    Randomize(0);
    for (int i = 0; i < 200; ++i) {
        const int v = Random(5);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 5);
    }
    EXPECT_EQ(Random(0), 0);
}
