#pragma once
// A few lines for the user of a program that Windows starts without a console.
#include <string>

namespace kw {

// Writes `text` (UTF-8) where the user will see it: to standard output where it leads
// somewhere (a file, a pipe), else to the console the program was started from (a command
// prompt), else in a message box. A warning's box shows the warning sign.
void TellUser(const std::string& text, bool warning = false);

}  // namespace kw
