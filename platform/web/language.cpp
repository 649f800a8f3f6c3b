// The page chooses the language itself, from the browser's, and gives it to the program as
// --language with the language's pack.
#include "toolkit/platform.h"

namespace kw::platform {

std::vector<std::string> DesktopLanguages() { return {}; }

}  // namespace kw::platform
