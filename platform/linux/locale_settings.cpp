#include "platform/linux/locale_settings.h"

#include <cstdlib>

#include "toolkit/platform.h"

namespace kw::platform {

namespace {

// Where a parent's locale settings are looked for, the strongest first.
constexpr const char* kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

}  // namespace

std::vector<std::string> LocaleSettings(const Environment& environment) {
    std::vector<std::string> settings;
    for (const char* variable : kLocaleVariables)
        if (const char* setting = environment(variable)) settings.emplace_back(setting);
    return settings;
}

std::vector<std::string> DesktopLanguages() { return LocaleSettings(std::getenv); }

}  // namespace kw::platform
