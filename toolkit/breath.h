#pragma once
// Long work before a game begins (making files whole, decoding pictures, drawing letters) stops
// for a breath now and then where it can: the page gives the browser a moment there, so that it
// paints and hears a tap while the window is built. Without a breath set the work goes on.
#include <functional>

namespace kw {

// The breath taken at each pause from now on; none: no pause.
void SetBreath(std::function<void()> breath);
// A place where the work may pause.
void Breathe();

}  // namespace kw
