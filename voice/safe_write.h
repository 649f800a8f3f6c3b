#pragma once
// A file written so that a crash or a power cut at any moment leaves it either as it was or
// whole with the new bytes: written beside it under a temporary name, flushed to the disk,
// renamed into place, and the folder flushed.
#include <filesystem>
#include <optional>
#include <span>
#include <cstdint>

namespace kw {

enum class WriteFault { DiskFull, NotAllowed, Other };

// The steps of one write, in order; a test makes any of them fail (below).
enum class WriteStep { Create, Write, Flush, Close, Rename, FlushFolder };

// Writes `bytes` to `path` (its folder must exist). Nothing on failure, else what went wrong;
// the old file is untouched then and no temporary file is left.
std::optional<WriteFault> WriteWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Makes folders, as mkdir -p; what went wrong, else nothing.
std::optional<WriteFault> MakeFolders(const std::filesystem::path& folder);

// For tests: the next writes fail at `step` with the system's error `error` (ENOSPC, EACCES, ...),
// as a full disk or a locked folder would make them; nullopt writes for real again.
void FailWritesAt(std::optional<WriteStep> step, int error);

}  // namespace kw
