#pragma once
// What the window keeps beside the game's record, for itself: the ways in without a mouse,
// and the pace of the voice and of the level buttons' sweep. The form holds one of each, so
// they begin anew with every window.
#include <cstdint>

#include "game/rules/light.h"
#include "toolkit/clock.h"
#include "toolkit/dwell.h"
#include "toolkit/geometry.h"

// The ways in without a mouse (game/access_input.cpp).
struct TWaysIn {
    Lit Lighted;                 // what the keyboard or the scan has lit
    kw::Micros ScanStepDue = 0;  // when the scan of one switch takes its next step
    std::uint16_t ScanQuestion = 0;  // the question whose first row the scan has lit
    kw::Dwell PointerRest;       // the pointer resting on a cell or a button
    kw::Point RestingAt{};       // where it rests, in the window
};

struct TPacing {
    // When the sound started last will have ended (a sound cut off by a newer one ends
    // with it): the scan waits while the voice speaks.
    kw::Micros SoundEndsAt = 0;
    bool LevelSweepRunning = false;  // a level button sweeps the progress bar
    bool LevelSweepAgain = false;    // and was pressed again meanwhile
};
