// Finding a mouse, touchpad or touch screen in the kernel's list of input devices.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/linux/kernel_devices.h"

namespace {

constexpr const char* kKeyboard = R"(I: Bus=0011 Vendor=0001 Product=0001 Version=ab41
N: Name="AT Translated Set 2 keyboard"
P: Phys=isa0060/serio0/input0
S: Sysfs=/devices/platform/i8042/serio0/input/input0
U: Uniq=
H: Handlers=sysrq kbd leds event0
B: PROP=0
B: EV=120013
B: KEY=402000000 3803078f800d001 feffffdfffefffff fffffffffffffffe
B: MSC=10
B: LED=7

)";

constexpr const char* kPowerButton = R"(I: Bus=0019 Vendor=0000 Product=0001 Version=0000
N: Name="Power Button"
P: Phys=LNXPWRBN/button/input0
S: Sysfs=/devices/LNXSYSTM:00/LNXPWRBN:00/input/input1
U: Uniq=
H: Handlers=kbd event1
B: PROP=0
B: EV=3
B: KEY=10000000000000 0

)";

// Absolute axes, but no screen to point at.
constexpr const char* kAccelerometer = R"(I: Bus=0018 Vendor=0000 Product=0000 Version=0000
N: Name="Accelerometer"
H: Handlers=event7
B: PROP=40
B: EV=9
B: ABS=7

)";

constexpr const char* kUsbMouse = R"(I: Bus=0003 Vendor=046d Product=c077 Version=0111
N: Name="Logitech USB Optical Mouse"
P: Phys=usb-0000:00:14.0-2/input0
S: Sysfs=/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/0003:046D:C077.0001/input/input5
U: Uniq=
H: Handlers=mouse0 event4
B: PROP=0
B: EV=17
B: KEY=ff0000 0 0 0 0
B: REL=903
B: MSC=10

)";

// A touch screen where the kernel has no mouse device to lend it.
constexpr const char* kTouchScreen = R"(I: Bus=0018 Vendor=04f3 Product=2a1c Version=0100
N: Name="ELAN2514:00 04F3:2A1C"
P: Phys=i2c-ELAN2514:00
S: Sysfs=/devices/pci0000:00/0000:00:15.0/i2c_designware.0/i2c-1/i2c-ELAN2514:00/0018:04F3:2A1C.0001/input/input12
U: Uniq=
H: Handlers=event6
B: PROP=2
B: EV=1b
B: KEY=400 0 0 0 0 0
B: ABS=3273800000000003
B: MSC=20

)";

struct ListCase {
    const char* name;
    std::string devices;
    std::optional<bool> pointing;
};

class KernelDeviceList : public ::testing::TestWithParam<ListCase> {};

}  // namespace

TEST_P(KernelDeviceList, TellsWhetherAChildCanPoint) {
    std::istringstream devices(GetParam().devices);
    EXPECT_EQ(kw::platform::KernelListsPointingDevice(devices), GetParam().pointing);
}

INSTANTIATE_TEST_SUITE_P(
    PointingDevice, KernelDeviceList,
    ::testing::Values(ListCase{"KeyboardAndButtonsOnly", std::string(kKeyboard) + kPowerButton + kAccelerometer, false},
                      ListCase{"AMouse", std::string(kKeyboard) + kUsbMouse, true},
                      ListCase{"ATouchScreenWithoutAMouseDevice", std::string(kKeyboard) + kTouchScreen, true},
                      ListCase{"AnEmptyList", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
