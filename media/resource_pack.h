#pragma once
// Pictures and sounds in one file, as the page fetches them beside its program (the desktop
// builds them in): those every language shares, or a language's own recordings and worded
// pictures when that language is chosen. Little-endian:
//   "KWPK", u32 count, then count × (u32 offset, u32 length, type NUL, name NUL), then the
//   bytes, each file at its offset from the start of the pack.
// The pack comes from outside: every offset, length and name is checked against its size.
// Its files come compressed (media/compressed.h): each is checked against its CRC-32 as the
// pack is read, and made whole when the game first asks for it (media/resources.cpp).
#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/embedded.h"

namespace kw {

class ResourcePack {
public:
    // nullptr when the bytes are not a whole, well-formed pack, or a file in it is damaged.
    static std::unique_ptr<ResourcePack> Read(std::vector<std::uint8_t> bytes);
    // Points into the pack: valid while it lives.
    const EmbeddedTable& Table() const { return table_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::vector<EmbeddedResource> entries_;
    EmbeddedTable table_{};
};

}  // namespace kw
