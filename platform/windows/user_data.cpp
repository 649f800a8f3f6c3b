// Where Windows keeps a user's own data that roams with them: the Roaming AppData folder.
#include <windows.h>
#include <shlobj.h>

#include <cwchar>
#include <string>

#include "toolkit/platform.h"

namespace kw::platform {

namespace {

std::string Utf8(const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back();  // the terminating zero
    return text;
}

}  // namespace

std::string UserDataFolder() {
    std::string folder;
    wchar_t* known = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &known))) folder = Utf8(known);
    CoTaskMemFree(known);
    // Where the shell cannot say (a bare Wine prefix, a service's account), the variable can.
    if (const wchar_t* appData = _wgetenv(L"APPDATA"); folder.empty() && appData) folder = Utf8(appData);
    return folder.empty() ? folder : folder + "\\Kwendo";
}

}  // namespace kw::platform
