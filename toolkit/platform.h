#pragma once
// What the program asks of the system it runs on, all of it here. Each platform answers in
// a folder of its own: platform/linux (X11 and Wayland through SDL, libpulse, libasound, the
// locale variables), platform/web (the browser, through emscripten), platform/windows
// (mingw-w64: the monitor's DPI, the display language, Windows' system metrics). CMake builds
// the folder of the target; nothing else in the program knows which one it is.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "toolkit/viewport.h"

namespace kw::platform {

// The window as the system's library made it: opaque here, looked into by the platform code
// alone (platform/sdl_window.h).
struct NativeWindow;

// --- The display

// Starts SDL's video on the display the window goes on. Where there is none, or it cannot
// be reached, prints one line on standard error that says what is missing (DisplayLine)
// and returns false: without a display there is nothing to show and nothing to click.
// Once started, a display that goes away (its server or compositor ends) ends the program
// at once with the report of a lost display.
bool StartDisplay(const char* appName);

// --- The desktop around the window

// The scale the desktop asks windows to take, as it stands for `window` (opened, not yet
// shown), which has `pixelsPerPoint` pixels for each unit of its size.
DesktopHints AskDesktopScale(NativeWindow* window, int pixelsPerPoint);

// For a window opened full screen and not yet shown: where nobody else would make it
// cover the screen (no window manager runs), it is put there directly.
void CoverScreenWithoutWindowManager(NativeWindow* window);

// Whether a mouse, touchpad or touch screen is there; true where nothing can tell, rather
// than lock a child out.
bool PointingDevicePresent();

// Whether SDL's audio may start now, the system's sound made ready for it: false where the
// sound server has nowhere to play and SDL's driver for it would end the program.
bool SoundSystemReady();

// The languages the desktop asks for, the strongest first, as it writes them ("fr_CH.UTF-8",
// a list such as "pt_BR:it:en", "fr-FR"); none where the host chooses for the program.
std::vector<std::string> DesktopLanguages();

// --- The command line

// Shows the answer to --help or --version, or what was wrong with the options (`problem`),
// where the user who gave them reads it: standard output, a problem on standard error; a
// Windows program with a window has none of its own, and uses the console it was started
// from, else a message box. (The page has no command line to answer.)
void ShowCommandLineAnswer(std::string_view text, bool problem);

// --- What an adult keeps

// The game's own folder for what an adult keeps on this machine (the voices they recorded),
// in UTF-8: $XDG_DATA_HOME/kwendo, else ~/.local/share/kwendo; %APPDATA%\Kwendo on Windows;
// "/kwendo" on the page, a folder the page keeps in the browser's storage. Only named here:
// nothing is made or read until something is kept. Empty where the system names none.
std::string UserDataFolder();
// The user's own folder ($HOME, %USERPROFILE%), where the recorder puts an exported voice
// unless told otherwise, in UTF-8; empty where the system names none.
std::string HomeFolder();

// Each step of writing a file an adult keeps, one at a time so that each step can be made
// whole before the next: the system's own error where a step fails.
// Opens `path` for writing from its start, made anew; its handle in `file`.
std::error_code CreateFileToWrite(const std::filesystem::path& path, int& file);
// Writes every byte (the system may take them in parts).
std::error_code WriteToFile(int file, std::span<const std::uint8_t> bytes);
// Makes what was written lie on the disk, not only in the system's cache.
std::error_code FlushFile(int file);
std::error_code CloseFile(int file);
// Makes the folder's list of names lie on the disk (a rename in it is kept through a power
// cut); nothing to do where the system keeps folders so by itself. On the page it writes the
// folder's changes to the browser's IndexedDB, all or none.
std::error_code FlushFolder(const std::filesystem::path& folder);

// --- The lines about the display, the same on every platform (platform/display_lines.cpp)

// The one line the program ends with when it has no display: "<app>: <what>. <app> needs a
// graphical desktop."
std::string DisplayLine(std::string_view appName, std::string_view what);

// Makes ready the report of the display called `displayName` going away, before it can go.
void PrepareLostDisplayReport(std::string_view appName, std::string_view displayName);

// The report of a lost display: its one line on standard error, then the program ends at
// once with status 1, leaving the window and the audio thread to the system. Safe to call
// from the display library's own error handler.
[[noreturn]] void ReportLostDisplay();

}  // namespace kw::platform
