#include "game/rules/game_state.h"

TGameState GameState{};
