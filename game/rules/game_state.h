#pragma once
// The one record of game variables, shared by every handler of the window.
#include <array>
#include <cstdint>

#include "game/rules/grid.h"

struct TGameState {
    bool SoundEnabled;
    bool FirstShowPending;
    bool Quitting;
    std::array<std::int32_t, kCells> CellPanels;      // cell -> position of Panel_Znn in Form1's components
    std::array<std::int32_t, kCells> CellFaceImages;  // cell -> position of Image_ZBnn
    Arrangement CellArrangement;                     // slot -> cell put there by the last Start
    bool DelayPending;
    std::uint16_t QuestionIndex;
    std::array<std::uint16_t, kCells> QuestionOrder;  // the cells in the order they are asked
    std::uint16_t Level;  // 0 easy, 1 middle, 2 hard
    std::uint16_t LastGameLevel;
    bool GameRunning;
    std::uint16_t MissCount;
    std::uint16_t ClockSeconds;
    std::uint16_t ClockMinutes;
    std::uint16_t BlinkTicks;
    std::int32_t Score;
    std::int32_t PreviousScore;
    std::int32_t PointSum;
    std::uint16_t AnswerTicks;
    std::uint16_t PictureNumber;  // 1..13
    std::uint16_t WrongSoundToggle;  // 0 or 1
    bool PointerLeftBoard;
    bool EvaluationBusy;
    std::int32_t HoverLeft;
    std::int32_t HoverTop;
};

// Zero-filled at program start.
extern TGameState GameState;
