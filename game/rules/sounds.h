#pragma once
// The game's sounds by what they are: each with its built-in name and when it plays.
#include <string>
#include <string_view>

namespace sounds {

// Start and the three level buttons, as the first thing they do.
inline constexpr std::string_view kClick = "SOUND16";
// Start, after the progress bar's sweep, as the cells begin to slide into place.
inline constexpr std::string_view kJingle = "SOUND23";
// The opening curtains, partway through their parting.
inline constexpr std::string_view kSwoosh = "SOUND26";
// "Fertig", as the curtains begin to close.
inline constexpr std::string_view kFarewell = "SOUND17";
// A click on a cell while no game runs.
inline constexpr std::string_view kIdleTap = "SOUND21";
// A right answer, and a question whose answer time ran out.
inline constexpr std::string_view kDing = "SOUND27";
// The end of a game that scored well, and of one that did not.
inline constexpr std::string_view kPraise = "SOUND19";
inline constexpr std::string_view kEncouragement = "SOUND20";
// The reproaches of a wrong answer, in turn: the other one every second miss, the gentle
// one or, at the third miss on a question, the stern one between.
inline constexpr std::string_view kGentleReproach = "SOUND22";
inline constexpr std::string_view kSternReproach = "SOUND18";
inline constexpr std::string_view kOtherReproach = "SOUND25";

// The voice asking for a number, 0 to 15: "SOUND0" to "SOUND15".
inline std::string Prompt(int number) { return "SOUND" + std::to_string(number); }

}  // namespace sounds
