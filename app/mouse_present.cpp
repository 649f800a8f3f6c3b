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

std::optional<bool> AskKernel() {
    std::ifstream devices("/proc/bus/input/devices");
    if (!devices) return std::nullopt;
    return KernelListsPointingDevice(devices);
}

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

bool SystemHasPointingDevice() {
    for (auto ask : {AskWayland, AskX11, AskKernel})
        if (std::optional<bool> answer = ask()) return *answer;
    return true;  // nothing can tell: rather not lock the child out
}

bool (*MousePresentQuery)() = SystemHasPointingDevice;

bool MousePresent() { return MousePresentQuery(); }
