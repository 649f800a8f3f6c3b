#pragma once
// Drawing where the cells stand.
#include "game/rules/grid.h"
#include "game/rules/level.h"
#include "game/rules/random.h"

// A new random arrangement; on the easy level cell 14 or 15 stands on one of the four
// centre slots, where a child finds it first.
Arrangement ArrangementFor(Level level, const Draw& draw);
