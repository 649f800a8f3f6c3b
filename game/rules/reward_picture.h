#pragma once
// The picture hidden behind the cells, chosen anew for every game.
#include <cstdint>

#include "game/rules/game_state.h"
#include "game/rules/random.h"

// The hidden pictures by PictureNumber.
enum class HiddenPicture : std::uint16_t {
    Apple = 1, Duck, Frog, Hare, Cactus, Lamb, Balloons, Horse, Cattle, Swan, Cake, Cart, Disc,
};

// The picture of the new game, from the last game's picture, its score and its level and
// the level now. Any PictureNumber outside 1 to 13 counts as the disc.
HiddenPicture RewardPictureFor(const TGameState& state, const Draw& draw);
// The picture to show for a PictureNumber.
HiddenPicture HiddenPictureOf(std::uint16_t pictureNumber);
