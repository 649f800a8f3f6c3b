#pragma once
// The kernel's list of input devices, read for something to point with.
#include <iosfwd>
#include <optional>

namespace kw::platform {

// The kernel's list of input devices (/proc/bus/input/devices) read for a mouse, touchpad or
// touch screen; nothing when it lists no device at all.
std::optional<bool> KernelListsPointingDevice(std::istream& devices);

}  // namespace kw::platform
