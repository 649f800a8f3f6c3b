#pragma once
// The packs the page fetches beside a program (the game's and the recorder's alike): the
// chosen language's recordings and worded pictures, and what every language shares.
#include "app/command_line.h"

namespace kw {

// Takes the language's pack (German's in its place when it cannot be had) and the shared one.
// False when the program cannot start without them. `breathe` hands the page back to the
// browser for a moment between the two.
bool TakePagePacks(const CommandLine& command, void (*breathe)());

}  // namespace kw
