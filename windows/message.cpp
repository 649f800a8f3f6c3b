/*
 * Sends a message to the first outlet available: standard output gets the UTF-8 bytes unchanged,
 * while the parent's console and the message box get UTF-16 made by Wide.
 */
#include "windows/message.h"

#include <windows.h>

namespace kw {

namespace {

std::wstring Wide(const std::string& text) {
    const int size = static_cast<int>(text.size());
    // The call without a buffer only measures. With an explicit size no terminator is counted:
    // "é", two bytes, gives one wide character. Empty text yields 0 and so an empty string.
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

// GetStdHandle gives null when there is no such handle and INVALID_HANDLE_VALUE on failure, so
// both are ruled out before the type is asked.
bool LeadsSomewhere(HANDLE handle) { return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN; }

}  // namespace

void TellUser(const std::string& text, bool warning) {
    DWORD written = 0;
    if (HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE); LeadsSomewhere(out)) {
        WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        HANDLE console = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (console != INVALID_HANDLE_VALUE) {
            // The prompt has already come back: the text starts on a line of its own.
            const std::wstring wide = Wide("\n" + text);
            WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
            CloseHandle(console);
            // AttachConsole fails while a console is attached, so letting go here lets a later
            // message attach again.
            FreeConsole();
            return;
        }
        FreeConsole();
    }
    MessageBoxW(nullptr, Wide(text).c_str(), L"Kwendo", MB_OK | (warning ? MB_ICONWARNING : MB_ICONINFORMATION));
}

}  // namespace kw
