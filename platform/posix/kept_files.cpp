// Linux and the page: a file written with the POSIX calls, flushed with fsync. (A folder is
// flushed each system's own way.)
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "toolkit/platform.h"

namespace kw::platform {

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

std::error_code CreateFileToWrite(const std::filesystem::path& path, int& file) {
    file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return file < 0 ? LastError() : std::error_code{};
}

std::error_code WriteToFile(int file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code FlushFile(int file) { return ::fsync(file) == 0 ? std::error_code{} : LastError(); }

std::error_code CloseFile(int file) { return ::close(file) == 0 ? std::error_code{} : LastError(); }

}  // namespace kw::platform
