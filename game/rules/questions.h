#pragma once
// The sixteen questions of a game and their order.
#include <array>
#include <cstdint>

#include "game/rules/game_state.h"
#include "game/rules/grid.h"
#include "game/rules/level.h"
#include "game/rules/random.h"

constexpr int kQuestionsPerGame = kCells;  // every number once

using QuestionOrderTable = std::array<std::uint16_t, kQuestionsPerGame>;

// A question of the running game has been asked and waits for its answer. Between Start
// and the first prompt, and after the last answer, QuestionIndex stands at 16 and no
// question is open.
bool QuestionOpen(const TGameState& state);

// How closely an order follows the board: one for each question m whose cell stands on
// the slot before slot m, below it or above it (37 comparisons; slot 15 is never looked at).
int CoincidenceCount(const QuestionOrderTable& order, const Arrangement& arrangement);
// The most coincidences a drawn order may have: more, and a child who just works along
// the board would find the numbers without listening.
constexpr int kMostCoincidences = 2;

// The order of a new game: 0 to 15 on the easy level, else a random order that follows
// `arrangement` by at most kMostCoincidences.
QuestionOrderTable QuestionOrderFor(Level level, const Arrangement& arrangement, const Draw& draw);
