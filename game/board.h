#pragma once
// The cells as components of the window, found by their names.
#include "game/rules/grid.h"

namespace kw {
class Panel;
class Image;
}  // namespace kw

// Finds every cell's panel and normal face in Form1's component list, by name.
void RegisterCells();

// The panel and the normal face of cell n, looked up in Form1's component list.
kw::Panel* CellPanel(int cell);
kw::Image* CellFace(int cell);
