#pragma once
// A zip archive held in memory, through libzip: made from named files, or read entry by entry
// with every size bounded, whatever its headers claim.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "voice/archive_fault.h"

namespace kw {

struct ZipEntry {
    std::string name;  // as the archive holds it, byte for byte
    std::vector<std::uint8_t> bytes;
};

// The archive of the entries, compressed; nothing where libzip fails.
std::optional<std::vector<std::uint8_t>> ZipImage(std::span<const ZipEntry> entries);

struct ZipBounds {
    std::size_t mostEntries;
    std::size_t largestEntry;  // uncompressed
    std::size_t largestTotal;  // all entries uncompressed
};

// Every entry of the archive, or what is wrong with it (its kind, one line): not a zip, damaged, too many
// entries, an entry locked or compressed in a way we do not read, an entry or all of them
// larger than the bounds, an entry whose size is not the one its header gives. An entry is
// never read past its bound, so a small file that unpacks to a huge one stops there.
struct ZipReading {
    std::vector<ZipEntry> entries;
    std::optional<ArchiveFault> fault;
};
ZipReading ReadZipImage(std::span<const std::uint8_t> image, const ZipBounds& bounds);

}  // namespace kw
