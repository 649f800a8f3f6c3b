#pragma once
// The window's colours by what they colour.
#include "toolkit/color.h"

namespace colours {

inline constexpr kw::TColor kWindow = kw::clMoneyGreen;          // the window and the level box
inline constexpr kw::TColor kCurtain = kw::RGB(255, 128, 0);      // behind the curtains' pictures
inline constexpr kw::TColor kBoardFrame = kw::RGB(255, 152, 102); // Panel2 around the board
inline constexpr kw::TColor kFrameFlash = kw::clYellow;           // as the pointer leaves the cells
inline constexpr kw::TColor kBoard = kw::clBtnFace;               // Panel1 and the cell panels
inline constexpr kw::TColor kBadge = kw::RGB(225, 225, 0);        // the clock's and the points' badges
inline constexpr kw::TColor kBadgeRim = kw::clSilver;
inline constexpr kw::TColor kBadgeLine = kw::clGreen;
inline constexpr kw::TColor kBadgeRight = kw::clYellow;           // a right answer's flash
inline constexpr kw::TColor kBadgeWrong = kw::clRed;              // a wrong answer's flash
inline constexpr kw::TColor kBadgeWords = kw::clGreen;            // the clock and the points
inline constexpr kw::TColor kSumWords = kw::clSilver;             // the point sum and its word
inline constexpr kw::TColor kWarning = kw::clRed;                 // the no-mouse and no-sound panels
inline constexpr kw::TColor kWarningWords = kw::clYellow;

}  // namespace colours
