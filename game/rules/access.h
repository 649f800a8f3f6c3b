#pragma once
// The ways into the game besides the mouse, chosen once at start: one switch that scans the
// board, two switches (one steps, one chooses), or a pointer that chooses by resting (head
// pointers, eye gaze). The keyboard works beside each of them.
#include <cstdint>

enum class AccessMode { Mouse, Switch, TwoSwitches, Dwell };

constexpr unsigned kDefaultScanMs = 1200;
constexpr unsigned kDefaultDwellMs = 1000;

struct AccessSettings {
    AccessMode mode = AccessMode::Mouse;
    unsigned scanMs = kDefaultScanMs;    // one step of the scan; with two switches, the time for one press
    unsigned dwellMs = kDefaultDwellMs;  // how long the pointer rests to choose
};

void SetAccess(const AccessSettings& settings);
const AccessSettings& CurrentAccess();

// Only the mouse needs a mouse: in the other modes the game starts without one.
bool AccessNeedsMouse(const AccessSettings& settings);

// How much later the answer time begins to count than with a mouse: the time the way in
// needs to reach the farthest cell, so that each step of the points, and the time-out, come
// that much later. Scanning: a whole round, the four rows and the four cells of one row (the
// farthest cell takes six steps and two presses; the round leaves the child the rest for
// the presses and for hearing the number). Resting: two rests' time, one to bring the
// pointer over the cell and one for the rest that chooses it. The mouse: none.
unsigned AnswerGraceMs(const AccessSettings& settings);
