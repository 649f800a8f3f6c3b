#pragma once
// The game's record as the handlers share it, and whether a question waits for its answer now.
#include "game/rules/game_state.h"

// QuestionOpen of GameState.
bool QuestionOpen();
