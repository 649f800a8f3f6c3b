#include "platform/linux/wayland_seats.h"

#include <wayland-client.h>

#include <cstring>
#include <vector>

namespace kw::platform {

namespace {

struct Asking {
    WaylandSeats seats;
    std::vector<wl_seat*> bound;
};

void SeatCapabilities(void* data, wl_seat*, uint32_t caps) {
    auto* asking = static_cast<Asking*>(data);
    asking->seats.answered = true;
    if (caps & (WL_SEAT_CAPABILITY_POINTER | WL_SEAT_CAPABILITY_TOUCH)) asking->seats.pointing = true;
}
void SeatName(void*, wl_seat*, const char*) {}
const wl_seat_listener kSeatListener{SeatCapabilities, SeatName};

void RegistryGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (std::strcmp(interface, wl_seat_interface.name) != 0) return;
    auto* asking = static_cast<Asking*>(data);
    ++asking->seats.count;
    auto* seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    wl_seat_add_listener(seat, &kSeatListener, data);
    asking->bound.push_back(seat);
}
void RegistryGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener{RegistryGlobal, RegistryGlobalRemove};

}  // namespace

std::optional<WaylandSeats> AskWaylandSeats() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return std::nullopt;
    Asking asking;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &asking);
    // The globals, and with them the seats; then the seats' capabilities.
    const bool answered = wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0;
    for (wl_seat* seat : asking.bound) wl_seat_destroy(seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!answered) return std::nullopt;
    return asking.seats;
}

}  // namespace kw::platform
