// The page: what an adult keeps lies in a folder of the page's own, kept in the browser's
// IndexedDB (platform/web/kept_in_browser.h).
#include "toolkit/platform.h"

namespace kw::platform {

std::filesystem::path UserDataFolder() { return "/kwendo"; }

}  // namespace kw::platform
