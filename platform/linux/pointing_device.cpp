// Whether the Linux desktop has something to point with: its display server knows, else
// the kernel.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

#include "platform/linux/kernel_devices.h"
#include "platform/linux/wayland_seats.h"
#include "toolkit/platform.h"

namespace kw::platform {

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
std::optional<bool> AskWayland() {
    if (!std::getenv("WAYLAND_DISPLAY")) return std::nullopt;
    const std::optional<WaylandSeats> seats = AskWaylandSeats();
    if (!seats || !seats->answered) return std::nullopt;
    return seats->pointing;
}

std::optional<bool> AskKernel() {
    std::ifstream devices("/proc/bus/input/devices");
    if (!devices) return std::nullopt;
    return KernelListsPointingDevice(devices);
}

}  // namespace

bool PointingDevicePresent() {
    for (auto ask : {AskWayland, AskX11, AskKernel})
        if (std::optional<bool> answer = ask()) return *answer;
    return true;
}

}  // namespace kw::platform
