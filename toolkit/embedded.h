#pragma once
// Blobs compiled into the binary (see cmake/Embed.cmake), found by type and name.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kw {

struct EmbeddedResource {
    const char* type;
    const char* name;
    const unsigned char* begin;
    const unsigned char* end;
};

struct EmbeddedTable {
    const EmbeddedResource* entries;
    std::size_t count;
};

// Empty span when the table holds no such blob.
std::span<const std::uint8_t> FindEmbedded(const EmbeddedTable& table, std::string_view type,
                                           std::string_view name);

}  // namespace kw
