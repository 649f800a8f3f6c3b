// Windows: the user's display language (Settings, Time & language), as a locale name
// ("fr-FR").
#include <windows.h>

#include "toolkit/platform.h"

namespace kw::platform {

std::vector<std::string> DesktopLanguages() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    if (!LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0)) return {};
    // Locale names are ASCII.
    std::string narrow;
    for (const wchar_t* c = name; *c; ++c) narrow += static_cast<char>(*c);
    return {narrow};
}

}  // namespace kw::platform
