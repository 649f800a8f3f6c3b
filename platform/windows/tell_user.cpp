#include "platform/windows/tell_user.h"

#include <windows.h>

#include <string>

#include "toolkit/platform.h"

namespace kw::platform {

namespace {

std::wstring Wide(std::string_view text) {
    const int size = static_cast<int>(text.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

bool LeadsSomewhere(HANDLE handle) {
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// The console of the program that started this one, if it has one.
bool WrittenToParentConsole(std::string_view text) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    bool written = false;
    if (console != INVALID_HANDLE_VALUE) {
        // The prompt came back as the program started: the text begins on a line of its own.
        std::string line(1, '\n');
        line.append(text);
        const std::wstring wide = Wide(line);
        DWORD count = 0;
        written = WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &count, nullptr);
        CloseHandle(console);
    }
    FreeConsole();
    return written;
}

}  // namespace

void TellUser(std::string_view text, Problem problem) {
    HANDLE standard = GetStdHandle(problem == Problem::Yes ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD count = 0;
    if (LeadsSomewhere(standard) && WriteFile(standard, text.data(), static_cast<DWORD>(text.size()), &count, nullptr))
        return;
    if (WrittenToParentConsole(text)) return;
    MessageBoxW(nullptr, Wide(text).c_str(), L"Kwendo", MB_OK | (problem == Problem::Yes ? MB_ICONWARNING : MB_ICONINFORMATION));
}

void ShowCommandLineAnswer(std::string_view text, bool problem) { TellUser(text, problem ? Problem::Yes : Problem::No); }

}  // namespace kw::platform
