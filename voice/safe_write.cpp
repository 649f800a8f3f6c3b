#include "voice/safe_write.h"

#include <cerrno>
#include <system_error>

#include "toolkit/platform.h"

namespace kw {

namespace {

// The write a test has made fail: at which step, with which error.
struct FailingStep {
    std::optional<WriteStep> step;
    int error = 0;
};
FailingStep failing;

// Runs one step, unless a test has made it fail: then it fails before it is done, as a full
// disk or a locked folder would make it fail. A file is closed all the same, as a failed close
// still lets it go.
template <typename Doing>
std::error_code Step(WriteStep step, Doing doing) {
    if (failing.step != step) return doing();
    if (step == WriteStep::Close) doing();
    return {failing.error, std::generic_category()};
}

WriteFault FaultOf(std::error_code error) {
    if (error == std::errc::no_space_on_device) return WriteFault::DiskFull;
#ifdef EDQUOT
    if (error.value() == EDQUOT && error.category() == std::generic_category()) return WriteFault::DiskFull;
#endif
    if (error == std::errc::permission_denied || error == std::errc::read_only_file_system ||
        error == std::errc::operation_not_permitted)
        return WriteFault::NotAllowed;
    return WriteFault::Other;
}

// Beside the file, hidden, and never the name of a line or a voice.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    std::filesystem::path name = ".";
    name += path.filename();
    name += ".part";
    return path.parent_path() / name;
}

}  // namespace

std::optional<WriteFault> WriteWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path temporary = TemporaryBeside(path);
    int file = -1;
    std::error_code fault = Step(WriteStep::Create, [&] { return platform::CreateFileToWrite(temporary, file); });
    if (!fault) {
        fault = Step(WriteStep::Write, [&] { return platform::WriteToFile(file, bytes); });
        if (!fault) fault = Step(WriteStep::Flush, [&] { return platform::FlushFile(file); });
        const std::error_code closed = Step(WriteStep::Close, [&] { return platform::CloseFile(file); });
        if (!fault) fault = closed;
    }
    if (!fault)
        fault = Step(WriteStep::Rename, [&] {
            std::error_code renamed;
            std::filesystem::rename(temporary, path, renamed);
            return renamed;
        });
    if (fault) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return FaultOf(fault);
    }
    // The new file is in place now; only its name could yet be lost to a power cut.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (const auto flushed = Step(WriteStep::FlushFolder, [&] { return platform::FlushFolder(folder); }))
        return FaultOf(flushed);
    return std::nullopt;
}

std::optional<WriteFault> MakeFolders(const std::filesystem::path& folder) {
    std::error_code fault;
    std::filesystem::create_directories(folder, fault);
    if (!fault && !std::filesystem::is_directory(folder, fault)) fault = std::make_error_code(std::errc::not_a_directory);
    if (fault) return FaultOf(fault);
    return std::nullopt;
}

void FailWritesAt(std::optional<WriteStep> step, int error) { failing = {step, error}; }

}  // namespace kw
