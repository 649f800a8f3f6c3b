#pragma once
// Judging an answer to the current question, and carrying the game on from it.
#include <cstdint>

// `cell` was clicked, or (clicked false) the answer time of the current question ran out.
void EvaluateAnswer(std::uint16_t cell, bool clicked);
