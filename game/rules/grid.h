#pragma once
// The board's grid: sixteen slots in rows of four, where the cells stand.
#include <array>
#include <cstdint>

constexpr int kCells = 16;  // the numbers 0 to 15, one cell each
constexpr int kBoardColumns = 4;
constexpr int kBoardRows = kCells / kBoardColumns;
constexpr int kCellSize = 106;       // a cell panel is square
constexpr int kSlotPitch = 108;      // a cell and the two-pixel gap to the next
constexpr int kBoardMargin = 4;      // from Panel1's corner to the first slot

struct SlotPosition {
    int left, top;
};

// Where a cell panel's top-left corner stands on each slot, inside Panel1; row by row.
constexpr std::array<SlotPosition, kCells> HomePositions = [] {
    std::array<SlotPosition, kCells> p{};
    for (int s = 0; s < kCells; ++s)
        p[s] = {kBoardMargin + kSlotPitch * (s % kBoardColumns), kBoardMargin + kSlotPitch * (s / kBoardColumns)};
    return p;
}();

// Slot -> the number of the cell on it.
using Arrangement = std::array<std::int32_t, kCells>;
