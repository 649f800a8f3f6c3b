// The page's packs (the shared one and the languages'), as it fetches them: the pack's reader,
// then each file it names found by its type and name and read by the reader of its kind, as
// the game would.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "checks.h"
#include "media/compressed.h"
#include "media/bmp.h"
#include "media/icon.h"
#include "media/jpeg.h"
#include "media/resource_pack.h"
#include "media/wave.h"
#include "toolkit/embedded.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto pack = kw::ResourcePack::Read({data, data + size});
    if (!pack) return 0;
    const kw::EmbeddedTable& table = pack->Table();
    for (std::size_t i = 0; i < table.count; ++i) {
        const kw::EmbeddedResource& entry = table.entries[i];
        Promise(std::strlen(entry.type) > 0 && std::strlen(entry.name) > 0);
        Promise(entry.begin <= entry.end);
        // The first file of that type and name is the one the game gets, made whole as the game
        // makes it when it first asks for it.
        const std::span<const std::uint8_t> stored = kw::FindEmbedded(table, entry.type, entry.name);
        const auto whole = kw::IsCompressed(stored) ? kw::Decompress(stored) : std::nullopt;
        if (kw::IsCompressed(stored) && !whole) continue;
        const std::span<const std::uint8_t> file = whole ? std::span<const std::uint8_t>(*whole) : stored;
        const std::string_view type = entry.type;
        if (type == "WAVE") {
            if (const auto sound = kw::ReadWave(file)) CheckSound(*sound, file.data(), file.size());
        } else if (type == "BITMAP") {
            if (const auto picture = kw::ReadBmp(file)) CheckPicture(*picture);
        } else if (type == "JPEG") {
            if (const auto picture = kw::DecodeJpeg(file)) CheckPicture(*picture);
        } else if (type == "ICON") {
            if (const auto picture = kw::ReadIcon(file)) CheckPicture(*picture);
        }
    }
    return 0;
}
