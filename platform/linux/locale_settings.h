#pragma once
// The locale variables a Linux desktop asks for its language with.
#include <functional>
#include <string>
#include <vector>

namespace kw::platform {

// The settings of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that are given, the strongest
// first, looked up through `environment`.
using Environment = std::function<const char*(const char* variable)>;
std::vector<std::string> LocaleSettings(const Environment& environment);

}  // namespace kw::platform
