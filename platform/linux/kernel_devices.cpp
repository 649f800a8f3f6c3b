#include "platform/linux/kernel_devices.h"

#include <cstdlib>
#include <istream>
#include <string>

namespace kw::platform {

namespace {

// The lowest word of a bit field as the kernel lists it ("B: EV=b", "B: PROP=2"): the last
// of its hexadecimal words.
unsigned long LowestWord(const std::string& line) {
    const std::size_t at = line.find_last_of(" =");
    return std::strtoul(line.c_str() + at + 1, nullptr, 16);
}

constexpr unsigned long kAbsoluteAxes = 1ul << 3;  // EV_ABS
constexpr unsigned long kDirectInput = 1ul << 1;   // INPUT_PROP_DIRECT: touch screens, pen displays

}  // namespace

// A device with a mouse handler (mice, touchpads, and touch screens where the kernel lends
// them one), or one that points straight at the screen with absolute axes (touch screens).
std::optional<bool> KernelListsPointingDevice(std::istream& devices) {
    std::string line;
    bool anyDevice = false;
    unsigned long events = 0, properties = 0;  // of the device being read
    while (std::getline(devices, line)) {
        if (line.starts_with("I:")) {
            anyDevice = true;
            events = properties = 0;
        } else if (line.starts_with("H: Handlers=") && line.find("mouse") != std::string::npos) {
            return true;
        } else if (line.starts_with("B: EV=")) {
            events = LowestWord(line);
        } else if (line.starts_with("B: PROP=")) {
            properties = LowestWord(line);
        }
        if ((properties & kDirectInput) && (events & kAbsoluteAxes)) return true;
    }
    if (!anyDevice) return std::nullopt;
    return false;
}

}  // namespace kw::platform
