#pragma once
// The recorder's colours by what they colour: the game's green window, its yellow and its red
// warnings, so that the adult's window looks of a piece with the child's.
#include "toolkit/color.h"

namespace recorder_colours {

inline constexpr kw::TColor kWindow = kw::clMoneyGreen;
inline constexpr kw::TColor kPanel = kw::clBtnFace;
inline constexpr kw::TColor kRow = kw::clWhite;               // a line in the list
inline constexpr kw::TColor kChosenRow = kw::RGB(225, 225, 0); // the chosen line, as the game's badges
inline constexpr kw::TColor kRecorded = kw::clGreen;          // the mark of a recorded line
inline constexpr kw::TColor kNotRecorded = kw::clWhite;
inline constexpr kw::TColor kMarkRim = kw::clBtnShadow;
inline constexpr kw::TColor kNews = kw::clBtnFace;            // the news line
inline constexpr kw::TColor kNewsWords = kw::clGreen;
inline constexpr kw::TColor kFault = kw::clRed;               // a take not kept, a file not written
inline constexpr kw::TColor kFaultWords = kw::clYellow;

}  // namespace recorder_colours
