#pragma once
// The title bar and border that SDL has libdecor draw around a window on Wayland.

namespace kw::platform {

// From now on, whenever the decoration has been drawn anew and asks for the window to be
// shown again, draws it once more, so that the compositor takes all of the new picture.
void RedrawDecorationWhenAsked();

}  // namespace kw::platform
