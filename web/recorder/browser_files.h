#pragma once
// A voice passed on through the browser: the exported file offered as a download, a file the
// adult picks read in.
#include "recorder/recorder_window.h"

namespace kw {

BrowserFiles PageBrowserFiles();

}  // namespace kw
