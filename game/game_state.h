#pragma once
// The one record of game variables, shared by every handler of the window.
#include <array>
#include <cstdint>

#include "game/light.h"
#include "toolkit/dwell.h"
#include "toolkit/geometry.h"

struct TGameState {
    bool SoundEnabled;
    bool FirstShowPending;
    bool Quitting;
    std::array<std::int32_t, 16> CellPanels;      // cell -> position of Panel_Znn in Form1's components
    std::array<std::int32_t, 16> CellFaceImages;  // cell -> position of Image_ZBnn
    std::array<std::int32_t, 16> CellArrangement; // slot -> cell put there by the last Start
    bool DelayPending;
    std::uint16_t QuestionIndex;
    std::array<std::uint16_t, 16> QuestionOrder;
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
    bool LevelSweepRunning;  // a level button sweeps the progress bar
    bool LevelSweepAgain;    // and was pressed again meanwhile
    // When the sound started last will have ended (a sound cut off by a newer one ends
    // with it): the scan waits while the voice speaks.
    kw::Micros SoundEndsAt;
    // The ways in without a mouse (game/access_input.cpp).
    Lit Lighted;                 // what the keyboard or the scan has lit
    kw::Micros ScanStepDue;      // when the scan of one switch takes its next step
    std::uint16_t ScanQuestion;  // the question whose first row the scan has lit
    kw::Dwell PointerRest;       // the pointer resting on a cell or a button
    kw::Point RestingAt;         // where it rests, in the window
};

// Zero-filled at program start.
extern TGameState GameState;
