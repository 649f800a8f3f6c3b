#include "app/mouse_present.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <wayland-client.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

namespace {

// X11: any slave pointer but the XTEST one that every server fakes.
std::optional<bool> AskX11() {
    if (!std::getenv("DISPLAY")) return std::nullopt;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    std::optional<bool> answer;
    int opcode, event, error, major = 2, minor = 0;
    if (XQueryExtension(display, "XInputExtension", &opcode, &event, &error) &&
        XIQueryVersion(display, &major, &minor) == Success) {
        int count = 0;
        XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
        answer = false;
        for (int i = 0; i < count; ++i)
            if (devices[i].use == XISlavePointer && !std::strstr(devices[i].name, "XTEST")) answer = true;
        XIFreeDeviceInfo(devices);
    }
    XCloseDisplay(display);
    return answer;
}

// Wayland: the seats' pointer or touch capability.
struct SeatQuery {
    bool answered = false;
    bool pointing = false;
};

void SeatCapabilities(void* data, wl_seat*, uint32_t caps) {
    auto* q = static_cast<SeatQuery*>(data);
    q->answered = true;
    if (caps & (WL_SEAT_CAPABILITY_POINTER | WL_SEAT_CAPABILITY_TOUCH)) q->pointing = true;
}
void SeatName(void*, wl_seat*, const char*) {}
const wl_seat_listener kSeatListener{SeatCapabilities, SeatName};

void RegistryGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (std::strcmp(interface, wl_seat_interface.name) != 0) return;
    auto* seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    wl_seat_add_listener(seat, &kSeatListener, data);
}
void RegistryGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener{RegistryGlobal, RegistryGlobalRemove};

std::optional<bool> AskWayland() {
    if (!std::getenv("WAYLAND_DISPLAY")) return std::nullopt;
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return std::nullopt;
    SeatQuery query;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &query);
    wl_display_roundtrip(display);  // the globals, and with them the seats
    wl_display_roundtrip(display);  // the seats' capabilities
    wl_display_disconnect(display);
    if (!query.answered) return std::nullopt;
    return query.pointing;
}

// The kernel: an input device with a mouse handler (mice, touchpads, touch screens).
std::optional<bool> AskKernel() {
    std::ifstream devices("/proc/bus/input/devices");
    if (!devices) return std::nullopt;
    std::string line;
    bool anyDevice = false;
    while (std::getline(devices, line)) {
        if (!line.starts_with("H: Handlers=")) continue;
        anyDevice = true;
        if (line.find("mouse") != std::string::npos) return true;
    }
    if (!anyDevice) return std::nullopt;
    return false;
}

}  // namespace

bool SystemHasPointingDevice() {
    for (auto ask : {AskWayland, AskX11, AskKernel})
        if (std::optional<bool> answer = ask()) return *answer;
    return true;  // nothing can tell: rather not lock the child out
}

bool (*MousePresentQuery)() = SystemHasPointingDevice;

bool MousePresent() { return MousePresentQuery(); }
