#pragma once
// The one shared pseudo-random generator of the game.
#include <cstdint>
#include <functional>

// Reseeds the generator from the time `now` the caller reads from its clock (the window's,
// so that a game in virtual time draws the same numbers every run), mixed with a seed of
// the program run.
void Randomize(std::int64_t now);
// Fixes the seed of the program run and reseeds with it; tests choose their games this way.
void RandSeed(std::uint32_t seed);
// A uniformly drawn whole number from 0 to n - 1 (0 when n is 0).
int Random(int n);

// Where a rule of the game draws its numbers: Random in the game, a script in a test.
using Draw = std::function<int(int)>;
