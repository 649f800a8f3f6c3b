#include "game/rules/arrangement.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kCentreSlots[] = {5, 6, 9, 10};
// The two numbers of the easy level that the middle of the board shows.
constexpr int kFirstCentreCell = 14;
constexpr int kCentreCells = 2;

}  // namespace

Arrangement ArrangementFor(Level level, const Draw& draw) {
    Arrangement arrangement;
    arrangement.fill(-1);
    for (int s = 0; s < kCells; ++s) {
        int c;
        do {
            c = draw(kCells);
        } while (std::find(arrangement.begin(), arrangement.begin() + s + 1, c) != arrangement.begin() + s + 1);
        arrangement[s] = c;
    }
    if (level == Level::Easy) {
        const int centre = kCentreSlots[draw(std::size(kCentreSlots))];
        const int cell = kFirstCentreCell + draw(kCentreCells);
        for (int j = 0; j < kCells; ++j) {
            if (arrangement[j] != cell) continue;
            std::swap(arrangement[j], arrangement[centre]);
            break;
        }
    }
    return arrangement;
}
