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

// The known folder, else what the variable says: where the shell cannot say (a bare Wine
// prefix, a service's account), the variable can.
std::string KnownFolder(REFKNOWNFOLDERID id, const wchar_t* variable) {
    std::string folder;
    wchar_t* known = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &known))) folder = Utf8(known);
    CoTaskMemFree(known);
    if (const wchar_t* named = _wgetenv(variable); folder.empty() && named) folder = Utf8(named);
    return folder;
}

}  // namespace

std::string UserDataFolder() {
    const std::string folder = KnownFolder(FOLDERID_RoamingAppData, L"APPDATA");
    return folder.empty() ? folder : folder + "\\Kwendo";
}

std::string HomeFolder() { return KnownFolder(FOLDERID_Profile, L"USERPROFILE"); }

}  // namespace kw::platform
