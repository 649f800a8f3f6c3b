#pragma once
// A few lines for the user of a program that Windows starts without a console.
#include <string_view>

namespace kw::platform {

enum class Problem { No, Yes };

// Writes `text` (UTF-8) where the user will see it: to standard output (a problem: standard
// error) where that leads somewhere (a file, a pipe), else to the console the program was
// started from (a command prompt), else in a message box, with the warning sign for a problem.
void TellUser(std::string_view text, Problem problem);

}  // namespace kw::platform
