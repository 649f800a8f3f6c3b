#pragma once
// The sixteen slots of the board and the cells that stand on them.
#include <array>

struct SlotPosition {
    int left, top;
};

// Where a cell panel's top-left corner stands on each slot, inside Panel1.
constexpr std::array<SlotPosition, 16> HomePositions = [] {
    std::array<SlotPosition, 16> p{};
    for (int s = 0; s < 16; ++s) p[s] = {4 + 108 * (s % 4), 4 + 108 * (s / 4)};
    return p;
}();

// Finds every cell's panel and normal face in Form1's component list, by name.
void RegisterCells();

namespace kw {
class Panel;
class Image;
}  // namespace kw

// The panel and the normal face of cell n, looked up in Form1's component list.
kw::Panel* CellPanel(int cell);
kw::Image* CellFace(int cell);

