#pragma once
// The page's language and its pack: the language the page chose, with the recordings and worded
// pictures of the pack the page fetched for it; German, with German's pack, when that pack is
// missing or damaged.
#include <cstdint>
#include <functional>
#include <vector>

#include "media/language.h"

namespace kw {

struct PagePacks {
    // The pack the page has in hand now: empty when it could not have one.
    std::function<std::vector<std::uint8_t>()> inHand;
    // The page turns German and fetches German's pack in place of the one it had.
    std::function<void()> turnGerman;
};

// False, with the game's language left German, when not even German's pack could be had:
// the game has no voice then and does not start.
bool TakeChosenLanguage(Language chosen, const PagePacks& page);

}  // namespace kw
