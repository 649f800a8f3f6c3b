// The page keeps what an adult keeps in the browser's own storage: the page's code mounts this
// folder from IndexedDB before the game looks into it.
#include "toolkit/platform.h"

namespace kw::platform {

std::string UserDataFolder() { return "/kwendo"; }

// The page's own file system has a home of its own; a file the page gives away is downloaded.
std::string HomeFolder() { return "/home/web_user"; }

}  // namespace kw::platform
