// Where the desktop keeps a user's own data: the XDG base directories.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "toolkit/platform.h"

namespace kw::platform {

namespace {

// A folder the environment names, if it names one; a relative one is ignored, as the XDG
// rules say, since it would lie wherever the game happened to be started.
const char* AbsoluteFolder(const char* variable) {
    const char* folder = std::getenv(variable);
    return folder && folder[0] == '/' ? folder : nullptr;
}

}  // namespace

std::string HomeFolder() {
    const char* home = AbsoluteFolder("HOME");
    if (!home) {
        const passwd* user = getpwuid(getuid());
        home = user && user->pw_dir && user->pw_dir[0] == '/' ? user->pw_dir : nullptr;
    }
    return home ? home : std::string();
}

std::string UserDataFolder() {
    if (const char* data = AbsoluteFolder("XDG_DATA_HOME")) return std::string(data) + "/kwendo";
    const std::string home = HomeFolder();
    return home.empty() ? home : home + "/.local/share/kwendo";
}

}  // namespace kw::platform
