#pragma once
// What a Wayland compositor offers for input: its seats, and whether one of them points.
#include <optional>

namespace kw::platform {

struct WaylandSeats {
    int count = 0;
    bool answered = false;  // a seat has told what it offers
    bool pointing = false;  // a seat offers a pointer or a touch screen
};

// The seats of the compositor that WAYLAND_DISPLAY names; nothing when it cannot be reached.
std::optional<WaylandSeats> AskWaylandSeats();

}  // namespace kw::platform
