#include "app/mouse_present.h"

#include "toolkit/platform.h"

bool (*MousePresentQuery)() = kw::platform::PointingDevicePresent;

bool MousePresent() { return MousePresentQuery(); }
