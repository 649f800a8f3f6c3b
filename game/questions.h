#pragma once
// The sixteen questions of a game: their order, and asking them.
#include <array>
#include <cstdint>

constexpr int kQuestionsPerGame = 16;

using QuestionOrderTable = std::array<std::uint16_t, 16>;
using Arrangement = std::array<std::int32_t, 16>;

// A question of the running game has been asked and waits for its answer. Between Start
// and the first prompt, and after the last answer, QuestionIndex stands at 16 and no
// question is open.
bool QuestionOpen();
// Plays the prompt of the current question: "SOUND0" to "SOUND15".
void AskCurrentQuestion();
// Switches the answer time on. Without a mouse its first tick comes later by the time the
// way in needs (AnswerGraceMs), and so does every step of the points and the time-out.
void StartAnswerTime();

// How closely an order follows the board: one for each question m whose cell stands on
// the slot before slot m, below it or above it (37 comparisons; slot 15 is never looked at).
int CoincidenceCount(const QuestionOrderTable& order, const Arrangement& arrangement);
// The order of a new game into QuestionOrder: 0 to 15 on the easy level, else a random
// order that follows CellArrangement by at most two coincidences.
void DrawQuestionOrder();
