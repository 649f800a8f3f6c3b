// The lines about the display, the same on every platform.
#include "toolkit/platform.h"

#include <unistd.h>

namespace kw::platform {

namespace {

std::string lostLine;  // ready before it is needed: the connection may break at any time

}  // namespace

std::string DisplayLine(std::string_view appName, std::string_view what) {
    std::string line(appName);
    line.append(": ").append(what).append(". ").append(appName).append(" needs a graphical desktop.\n");
    return line;
}

void PrepareLostDisplayReport(std::string_view appName, std::string_view displayName) {
    lostLine = DisplayLine(appName, "the display \"" + std::string(displayName) + "\" has gone away");
}

void ReportLostDisplay() {
    const ssize_t written = write(STDERR_FILENO, lostLine.data(), lostLine.size());
    (void)written;
    _exit(1);
}

}  // namespace kw::platform
