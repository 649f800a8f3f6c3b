// The light of the keyboard and the switches, as plain values: the scan's steps and presses,
// the arrows and Tab, over full boards and boards that found cells have left.
#include "game/rules/light.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

OccupiedSlots Full() {
    OccupiedSlots b;
    b.fill(true);
    return b;
}
// A board holding only the given slots.
OccupiedSlots Only(std::initializer_list<int> slots) {
    OccupiedSlots b{};
    for (int s : slots) b[s] = true;
    return b;
}

std::string Name(Lit lit) {
    switch (lit.kind) {
        case Lit::Kind::Row:
            return "row " + std::to_string(lit.index);
        case Lit::Kind::Cell:
            return "slot " + std::to_string(lit.index);
        case Lit::Kind::Button:
            return "button " + std::to_string(lit.index);
        case Lit::Kind::Nothing:
            break;
    }
    return "nothing";
}

// The lights `steps` steps of the scan go through from `from`.
std::vector<std::string> Steps(Lit from, const OccupiedSlots& board, int steps) {
    std::vector<std::string> seen;
    for (int i = 0; i < steps; ++i) seen.push_back(Name(from = ScanStep(from, board)));
    return seen;
}

TEST(ScanLight, RowsGoRoundAndCellsRunBackToTheirRow) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Name(FirstRow(Full())), "row 0");
    EXPECT_EQ(Steps(LitRow(0), Full(), 4), (V{"row 1", "row 2", "row 3", "row 0"}));
    EXPECT_EQ(Steps(LitCell(8), Full(), 5), (V{"slot 9", "slot 10", "slot 11", "row 2", "row 3"}));
    EXPECT_EQ(Steps(LitOn(LitButton::Start), Full(), 5),
              (V{"button 1", "button 2", "button 3", "button 4", "button 0"}));
}

TEST(ScanLight, EmptyRowsAndSlotsArePassedOver) {
    using V = std::vector<std::string>;
    // The easy level: the first row and most of the third have been found.
    const OccupiedSlots board = Only({5, 7, 10, 13, 15});
    EXPECT_EQ(Name(FirstRow(board)), "row 1");
    EXPECT_EQ(Steps(LitRow(1), board, 4), (V{"row 2", "row 3", "row 1", "row 2"}));
    EXPECT_EQ(Steps(LitCell(5), board, 3), (V{"slot 7", "row 1", "row 2"}));
    EXPECT_EQ(Name(PressOn(LitRow(1), board).next), "slot 5");
    EXPECT_EQ(Name(PressOn(LitRow(2), board).next), "slot 10");
    // A board without cells lights nothing.
    EXPECT_EQ(Name(FirstRow(Only({}))), "nothing");
    EXPECT_EQ(Name(ScanStep(LitRow(0), Only({}))), "nothing");
}

TEST(ScanLight, APressOpensARowAndChoosesACellOrAButton) {
    const ScanPress onRow = PressOn(LitRow(3), Full());
    EXPECT_EQ(Name(onRow.next), "slot 12");
    EXPECT_FALSE(onRow.chosen);
    for (Lit lit : {LitCell(14), LitOn(LitButton::Hard)}) {
        const ScanPress p = PressOn(lit, Full());
        ASSERT_TRUE(p.chosen);
        EXPECT_EQ(*p.chosen, lit);
    }
    EXPECT_FALSE(PressOn(Lit{}, Full()).chosen);
}

TEST(KeyboardLight, ArrowsGoToTheNearestCellThatWay) {
    struct Case {
        int from;
        Direction toward;
        OccupiedSlots board;
        std::string to;
    };
    const Case cases[] = {
        {5, Direction::Right, Full(), "slot 6"},
        {5, Direction::Left, Full(), "slot 4"},
        {5, Direction::Up, Full(), "slot 1"},
        {5, Direction::Down, Full(), "slot 9"},
        {3, Direction::Right, Full(), "slot 3"},  // the edge: it stays
        {12, Direction::Down, Full(), "slot 12"},
        {0, Direction::Up, Full(), "slot 0"},
        {4, Direction::Right, Only({4, 7}), "slot 7"},      // over the found cells between
        {0, Direction::Down, Only({0, 6, 12}), "slot 6"},   // the nearest row first, however far across
        {0, Direction::Right, Only({0, 9, 14}), "slot 9"},  // nearest column first
        {10, Direction::Up, Only({10, 1, 3}), "slot 1"},    // equally far across: the first found
        {15, Direction::Left, Only({15}), "slot 15"},       // the last cell: nowhere to go
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from slot " + std::to_string(c.from) + " toward " + std::to_string(static_cast<int>(c.toward)));
        EXPECT_EQ(Name(ArrowMove(LitCell(c.from), c.toward, c.board)), c.to);
    }
    // From a button, or nothing, an arrow comes onto the board's first cell.
    EXPECT_EQ(Name(ArrowMove(LitOn(LitButton::Done), Direction::Left, Only({6, 9}))), "slot 6");
    EXPECT_EQ(Name(ArrowMove(Lit{}, Direction::Up, Full())), "slot 0");
    EXPECT_EQ(Name(ArrowMove(LitOn(LitButton::Start), Direction::Up, Only({}))), "button 0");
}

TEST(KeyboardLight, TabGoesStartLevelsFertigBoardAndRound) {
    using V = std::vector<std::string>;
    std::vector<std::string> forward, backward;
    Lit lit{};
    for (int i = 0; i < 7; ++i) forward.push_back(Name(lit = TabMove(lit, true, Only({2, 3}))));
    EXPECT_EQ(forward, (V{"button 0", "button 1", "button 2", "button 3", "button 4", "slot 2", "button 0"}));
    lit = {};
    for (int i = 0; i < 7; ++i) backward.push_back(Name(lit = TabMove(lit, false, Full())));
    EXPECT_EQ(backward, (V{"button 4", "button 3", "button 2", "button 1", "button 0", "slot 0", "button 4"}));
    // From a cell Tab leaves the board; an empty board is no stop.
    EXPECT_EQ(Name(TabMove(LitCell(9), true, Full())), "button 0");
    EXPECT_EQ(Name(TabMove(LitOn(LitButton::Done), true, Only({}))), "button 0");
    EXPECT_EQ(Name(TabMove(LitOn(LitButton::Start), false, Only({}))), "button 4");
}

}  // namespace
