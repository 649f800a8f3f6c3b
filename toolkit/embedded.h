#pragma once
// Blobs compiled into the binary (see cmake/Embed.cmake), found by name; each has a type too,
// the build's word for what it holds, for listing them.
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

// The first blob of that name; empty span when the table holds none.
std::span<const std::uint8_t> FindEmbedded(const EmbeddedTable& table, std::string_view name);

}  // namespace kw
