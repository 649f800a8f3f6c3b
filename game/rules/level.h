#pragma once
// The three levels of the game, chosen with the star buttons.
#include <algorithm>
#include <cstdint>

enum class Level : std::uint16_t { Easy, Medium, Hard };

// The level that GameState.Level holds: the Tag of the level button last pressed (0, 1, 2).
constexpr Level LevelOf(std::uint16_t tag) { return static_cast<Level>(std::min<std::uint16_t>(tag, 2)); }
