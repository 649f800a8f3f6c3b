// Where the cells stand after a shuffle, without the window.
#include <gtest/gtest.h>

#include <set>

#include "draws.h"
#include "game/rules/arrangement.h"

namespace {

const std::set<int> kAllCells{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

TEST(ArrangementFor, OnTheEasyLevelFourteenOrFifteenStandsInTheMiddle) {
    std::set<std::pair<int, int>> seen;  // slot and cell, of 14 and 15 in the middle
    for (std::uint32_t seed = 1; seed <= 120; ++seed) {
        const Arrangement a = ArrangementFor(Level::Easy, Seeded(seed));
        ASSERT_EQ(std::set<int>(a.begin(), a.end()), kAllCells) << seed;
        int inTheMiddle = 0;
        for (int slot : {5, 6, 9, 10}) {
            if (a[slot] < 14) continue;
            ++inTheMiddle;
            seen.insert({slot, a[slot]});
        }
        ASSERT_GE(inTheMiddle, 1) << seed;
    }
    EXPECT_EQ(seen.size(), 8u);  // either of them on any of the four slots
}

// Sixteen draws of a cell, a taken one drawn again; on the easy level then a centre slot
// and one of the two numbers for it.
TEST(ArrangementFor, DrawsEachSlotsCellAndOnTheEasyLevelSwapsOneIntoTheMiddle) {
    Script script;
    script.numbers = {15, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    Script easy = script;
    const Arrangement reversed = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    EXPECT_EQ(ArrangementFor(Level::Hard, script.draw()), reversed);
    EXPECT_EQ(script.bounds, std::vector<int>(17, 16));

    easy.numbers.push_back(3);  // the centre slot 10
    easy.numbers.push_back(0);  // for 14, which stood on slot 1
    Arrangement swapped = reversed;
    swapped[10] = 14;
    swapped[1] = 5;
    EXPECT_EQ(ArrangementFor(Level::Easy, easy.draw()), swapped);
    EXPECT_EQ(easy.bounds.back(), 2);
    EXPECT_EQ(easy.bounds[easy.bounds.size() - 2], 4);
}

TEST(ArrangementFor, TheHigherLevelsPutAnyCellAnywhere) {
    std::set<int> onSlot5;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        const Arrangement a = ArrangementFor(Level::Medium, Seeded(seed));
        ASSERT_EQ(std::set<int>(a.begin(), a.end()), kAllCells) << seed;
        onSlot5.insert(a[5]);
    }
    EXPECT_EQ(onSlot5, kAllCells);
}

}  // namespace
