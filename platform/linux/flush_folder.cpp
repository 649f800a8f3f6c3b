// Linux: a folder flushed by opening it and flushing that.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "toolkit/platform.h"

namespace kw::platform {

std::error_code FlushFolder(const std::filesystem::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return {errno, std::generic_category()};
    std::error_code fault;
    // A file system that cannot flush a folder says EINVAL: it keeps its names by itself.
    if (::fsync(handle) != 0 && errno != EINVAL) fault = {errno, std::generic_category()};
    ::close(handle);
    return fault;
}

}  // namespace kw::platform
