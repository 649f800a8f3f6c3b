#include "game/rules/access.h"

namespace {

AccessSettings chosen;

// A round of the scan: the four rows, then the four cells of the chosen row.
constexpr unsigned kStepsPerRound = 4 + 4;
constexpr unsigned kRestsToReachACell = 2;

}  // namespace

void SetAccess(const AccessSettings& settings) { chosen = settings; }
const AccessSettings& CurrentAccess() { return chosen; }

bool AccessNeedsMouse(const AccessSettings& settings) { return settings.mode == AccessMode::Mouse; }

unsigned AnswerGraceMs(const AccessSettings& settings) {
    switch (settings.mode) {
        case AccessMode::Switch:
        case AccessMode::TwoSwitches:
            return kStepsPerRound * settings.scanMs;
        case AccessMode::Dwell:
            return kRestsToReachACell * settings.dwellMs;
        case AccessMode::Mouse:
            break;
    }
    return 0;
}
