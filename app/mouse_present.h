#pragma once
// Whether the system has a pointing device (a mouse, touchpad or touch screen).
#include <iosfwd>
#include <optional>

// Asks the display server, else the kernel; true when nothing can tell.
bool SystemHasPointingDevice();

// The kernel's list of input devices (/proc/bus/input/devices) read for a mouse, touchpad or
// touch screen; nothing when it lists no device at all.
std::optional<bool> KernelListsPointingDevice(std::istream& devices);

// The query MousePresent uses; tests put their own in its place.
extern bool (*MousePresentQuery)();

bool MousePresent();
