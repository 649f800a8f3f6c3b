#pragma once
// The one shared pseudo-random generator of the game.
#include <cstdint>

// Reseeds the generator from the clock.
void Randomize();
// Reseeds with a fixed seed (tests).
void RandSeed(std::uint32_t seed);
// A uniformly drawn whole number from 0 to n - 1 (0 when n is 0).
int Random(int n);
