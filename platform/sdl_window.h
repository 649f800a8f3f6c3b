#pragma once
// The platform's window is SDL's: the handle the program passes around, and back.
#include "toolkit/platform.h"

struct SDL_Window;

namespace kw::platform {

inline NativeWindow* Native(SDL_Window* window) { return reinterpret_cast<NativeWindow*>(window); }
inline SDL_Window* SdlWindow(NativeWindow* window) { return reinterpret_cast<SDL_Window*>(window); }

}  // namespace kw::platform
