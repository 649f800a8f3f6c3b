#pragma once
// The packs the page fetches beside a program (the game's and the recorder's alike): the
// chosen language's recordings and worded pictures, and what every language shares.
#include <optional>

#include "media/language.h"

namespace kw {

// Takes the pack of the language asked for (else the browser's; German's in its place when it
// cannot be had) and the shared one. False when the program cannot start without them.
// `breathe` hands the page back to the browser for a moment between the two.
bool TakePagePacks(std::optional<Language> asked, void (*breathe)());

}  // namespace kw
