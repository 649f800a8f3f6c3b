#pragma once
// A new game: the Start sequence, the moves of the cells and asking the questions.
#include "game/board.h"

// A new random arrangement with every cell put onto its slot, sliding one after the other
// or set at once; every normal face shows afterwards. On the easy level cell 14 or 15
// stands on one of the four centre slots.
Arrangement ShuffleCells(bool animated);
// Slides the cell panel at `panel` in Form1's component list to (left, top) in Panel1,
// two pixels a step along the longer way, the other way diagonally until it snaps.
void SlideCellTo(int panel, int left, int top);
// QuestionOrderFor the level and the arrangement of GameState, into its QuestionOrder; a
// random order reseeds the generator first.
void DrawQuestionOrder();
// Plays the prompt of the current question, if one is open.
void AskCurrentQuestion();
