// Windows: a mouse or touchpad as Windows counts one, or a touch screen or pen ready to use.
#include <windows.h>

#include "toolkit/platform.h"

namespace kw::platform {

bool PointingDevicePresent() {
    if (GetSystemMetrics(SM_MOUSEPRESENT)) return true;
    const int digitizer = GetSystemMetrics(SM_DIGITIZER);
    const int touchOrPen = NID_INTEGRATED_TOUCH | NID_EXTERNAL_TOUCH | NID_INTEGRATED_PEN | NID_EXTERNAL_PEN;
    return (digitizer & NID_READY) && (digitizer & touchOrPen);
}

}  // namespace kw::platform
