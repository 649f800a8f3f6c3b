// Linux: what an adult keeps lies where the XDG base directories put a program's data.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "toolkit/platform.h"

namespace kw::platform {

namespace {

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0]) return home;
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? user->pw_dir : "/";
}

}  // namespace

std::filesystem::path UserDataFolder() {
    // A relative path there is to be ignored, as the XDG rules say.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "kwendo";
    return HomeFolder() / ".local" / "share" / "kwendo";
}

}  // namespace kw::platform
