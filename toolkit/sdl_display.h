#pragma once
// The desktop's display: without one there is nothing to show and nothing to click, so the
// program says so in one line and ends rather than wait for a window that never comes.

namespace kw {

// Starts SDL's video on the display the environment names: X, or Wayland where a compositor
// offers a seat (else X beside it, if there is one). If there is none, or it cannot be
// reached, tells on standard error what is missing and returns false. Once started, a
// display that goes away (its server or compositor ends) ends the program the same way,
// at once.
bool StartDisplay(const char* appName);

}  // namespace kw
