// Windows: a mouse (or touchpad) as Windows counts one, or a touch screen or pen ready to use.
#include <windows.h>

#include "app/mouse_present.h"

bool SystemHasPointingDevice() {
    if (GetSystemMetrics(SM_MOUSEPRESENT)) return true;
    const int digitizer = GetSystemMetrics(SM_DIGITIZER);
    return (digitizer & NID_READY) && (digitizer & (NID_INTEGRATED_TOUCH | NID_EXTERNAL_TOUCH | NID_INTEGRATED_PEN | NID_EXTERNAL_PEN));
}

bool (*MousePresentQuery)() = SystemHasPointingDevice;

bool MousePresent() { return MousePresentQuery(); }
