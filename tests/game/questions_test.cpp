// The order of the questions without the window: how closely an order follows the board,
// and the orders a new game draws.
#include <gtest/gtest.h>

#include <set>

#include "draws.h"
#include "game/rules/questions.h"

namespace {

// The coincidence count: question m scores when its cell stands on the slot before slot
// m, below it or above it.
struct CoincidenceCase {
    int question;
    int slot;
    int count;
};

class Coincidence : public ::testing::TestWithParam<CoincidenceCase> {};

TEST_P(Coincidence, CountsTheNeighboursOfTheQuestionsSlot) {
    const CoincidenceCase c = GetParam();
    // Cell 0 stands on `slot`; the others on slots that no question compares with it.
    Arrangement arrangement;
    QuestionOrderTable order;
    arrangement.fill(99);
    order.fill(98);
    arrangement[c.slot] = 0;
    order[c.question] = 0;
    EXPECT_EQ(CoincidenceCount(order, arrangement), c.count);
}

INSTANTIATE_TEST_SUITE_P(Table, Coincidence,
                         ::testing::Values(CoincidenceCase{4, 3, 1},    // the slot before
                                           CoincidenceCase{4, 8, 1},    // the slot below
                                           CoincidenceCase{4, 0, 1},    // the slot above
                                           CoincidenceCase{4, 4, 0},    // its own slot
                                           CoincidenceCase{4, 5, 0},    // the slot after
                                           CoincidenceCase{11, 15, 0},  // slot 15 is never looked at
                                           CoincidenceCase{15, 11, 0},  // nor question 15 below 11
                                           CoincidenceCase{15, 14, 1},
                                           CoincidenceCase{0, 4, 1},
                                           CoincidenceCase{0, 0, 0}));

TEST(CoincidenceCount, AnOrderThatFollowsTheBoardCountsEveryNeighbour) {
    Arrangement home;
    QuestionOrderTable same;
    for (int s = 0; s < 16; ++s) home[s] = same[s] = static_cast<std::uint16_t>(s);
    EXPECT_EQ(CoincidenceCount(same, home), 0);
    // Asking each cell one question later than its slot: fifteen times the slot before.
    QuestionOrderTable shifted;
    for (int k = 0; k < 16; ++k) shifted[k] = static_cast<std::uint16_t>((k + 15) % 16);
    EXPECT_EQ(CoincidenceCount(shifted, home), 15);
}

Arrangement Home() {
    Arrangement a;
    for (int s = 0; s < 16; ++s) a[s] = s;
    return a;
}

TEST(QuestionOrderFor, TheEasyLevelAsksZeroToFifteenWithoutDrawing) {
    Script script;
    const QuestionOrderTable order = QuestionOrderFor(Level::Easy, Home(), script.draw());
    for (int k = 0; k < 16; ++k) EXPECT_EQ(order[k], k);
    EXPECT_TRUE(script.bounds.empty());
}

TEST(QuestionOrderFor, RandomOrdersArePermutationsThatHardlyFollowTheBoard) {
    std::set<int> firsts;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Arrangement board;
        for (int s = 0; s < 16; ++s) board[s] = (s * 7 + static_cast<int>(seed)) % 16;
        const Level level = seed % 2 ? Level::Medium : Level::Hard;
        const QuestionOrderTable order = QuestionOrderFor(level, board, Seeded(seed));
        ASSERT_EQ(std::set<int>(order.begin(), order.end()), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}))
            << seed;
        ASSERT_LE(CoincidenceCount(order, board), 2) << seed;
        firsts.insert(order[0]);
    }
    EXPECT_EQ(firsts.size(), 16u);  // any number may come first
}

// Each question draws from seventeen numbers; the seventeenth and the cells already asked
// are drawn again.
TEST(QuestionOrderFor, DrawsAgainForTheSeventeenthNumberAndForCellsAlreadyAsked) {
    Script script;
    // 16, and 3 the second time, are thrown back; then 2, 0, 1 and 15 down to 4. Against
    // this board the order has two coincidences: few enough to keep.
    script.numbers = {3, 16, 3, 2, 0, 1};
    for (int c = 15; c >= 4; --c) script.numbers.push_back(c);
    Arrangement board;
    for (int s = 0; s < 16; ++s) board[s] = (s * 5) % 16;  // hardly in reading order
    const QuestionOrderTable order = QuestionOrderFor(Level::Medium, board, script.draw());
    const QuestionOrderTable expected = {3, 2, 0, 1, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4};
    EXPECT_EQ(order, expected);
    EXPECT_LE(CoincidenceCount(order, board), 2);
    EXPECT_EQ(script.bounds, std::vector<int>(18, 17));
}

}  // namespace
