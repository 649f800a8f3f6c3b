#pragma once
// The points of a game: what a right answer earns, what a miss costs and which reproach
// it brings, and the verdict at the end.
#include <cstdint>
#include <string_view>

#include "game/rules/game_state.h"
#include "game/rules/level.h"

// Points for a right click after `ticks` of the answer time on `level`.
std::uint16_t PointsFor(std::uint16_t ticks, Level level);
// Points for the right answer to the current question: by its answer time if clicked,
// none if the time ran out.
std::uint16_t PointsForAnswer(const TGameState& state, bool clicked);

// A miss on the current question: counts it, takes its points, turns the reproaches on by
// one and returns the reproach to play now.
std::string_view CountMiss(TGameState& state);

// A game won with kPraiseScore points or more earns the praise, otherwise the encouragement.
constexpr std::int32_t kPraiseScore = 36;
std::string_view VerdictSound(std::int32_t score);
