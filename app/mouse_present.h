#pragma once
// Whether the system has a pointing device (a mouse, touchpad or touch screen).

// Asks the display server, else the kernel; true when nothing can tell.
bool SystemHasPointingDevice();

// The query MousePresent uses; tests put their own in its place.
extern bool (*MousePresentQuery)();

bool MousePresent();
