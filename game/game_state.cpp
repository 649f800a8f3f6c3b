#include "game/game_state.h"

TGameState GameState{};
