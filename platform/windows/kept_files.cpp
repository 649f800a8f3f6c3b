// Windows: a file written through the C runtime under its wide name, flushed with _commit
// (FlushFileBuffers); NTFS keeps a folder's names by itself.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>

#include "toolkit/platform.h"

namespace kw::platform {

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

std::error_code CreateFileToWrite(const std::filesystem::path& path, int& file) {
    file = ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    return file < 0 ? LastError() : std::error_code{};
}

std::error_code WriteToFile(int file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const unsigned part = bytes.size() > INT_MAX ? INT_MAX : static_cast<unsigned>(bytes.size());
        const int written = ::_write(file, bytes.data(), part);
        if (written < 0) return LastError();
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code FlushFile(int file) { return ::_commit(file) == 0 ? std::error_code{} : LastError(); }

std::error_code CloseFile(int file) { return ::_close(file) == 0 ? std::error_code{} : LastError(); }

std::error_code FlushFolder(const std::filesystem::path&) { return {}; }

}  // namespace kw::platform
