// The page's packs (the shared one and the languages'), as it fetches them: the pack's reader,
// then each file it names found by its name, told what it is by its opening, and read by the
// reader of its kind, as the game would.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "checks.h"
#include "media/bmp.h"
#include "media/compressed.h"
#include "media/file_format.h"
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
        // The first file of that name is the one the game gets, told by its opening what it is,
        // and made whole as the game makes it.
        const std::span<const std::uint8_t> stored = kw::FindEmbedded(table, entry.name);
        const bool compressed = kw::IsCompressed(stored);
        const auto whole = compressed ? kw::Decompress(stored) : std::nullopt;
        const auto opening = compressed ? kw::Opening(stored, kw::kFormatBytes) : std::vector<std::uint8_t>{};
        if (compressed && !whole) continue;
        const std::span<const std::uint8_t> file = whole ? std::span<const std::uint8_t>(*whole) : stored;
        // The opening is the whole file's first bytes, as far as it goes.
        Promise(opening.size() <= file.size() && std::equal(opening.begin(), opening.end(), file.begin()));
        switch (kw::FormatOf(compressed ? std::span<const std::uint8_t>(opening) : file)) {
            case kw::FileFormat::Wave:
                if (const auto sound = kw::ReadWave(file)) CheckSound(*sound, file.data(), file.size());
                break;
            case kw::FileFormat::Bitmap:
                if (const auto picture = kw::ReadBmp(file)) CheckPicture(*picture);
                break;
            case kw::FileFormat::Jpeg:
                if (const auto picture = kw::DecodeJpeg(file)) CheckPicture(*picture);
                break;
            case kw::FileFormat::Icon:
                if (const auto picture = kw::ReadIcon(file)) CheckPicture(*picture);
                break;
            case kw::FileFormat::None: break;
        }
    }
    return 0;
}
