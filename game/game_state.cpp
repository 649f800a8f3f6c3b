#include "game/game_state.h"

#include "game/rules/questions.h"

bool QuestionOpen() { return QuestionOpen(GameState); }
