#include "media/pictures.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "media/bmp.h"
#include "media/icon.h"
#include "media/jpeg.h"
#include "media/resources.h"

namespace kw {

namespace {

// The stored picture of that name in the game's language, and its type.
struct Stored {
    std::string_view type;
    std::span<const std::uint8_t> bytes;
};

Stored StoredPicture(std::string_view name) {
    for (std::string_view type : {"BITMAP", "JPEG"})
        if (const auto bytes = FindResource(type, name); !bytes.empty()) return {type, bytes};
    return {};
}

std::optional<Bitmap> Decode(const Stored& stored) {
    if (stored.bytes.empty()) return std::nullopt;
    return stored.type == "BITMAP" ? ReadBmp(stored.bytes) : DecodeJpeg(stored.bytes);
}

// By the stored bytes: a language's own picture and the German one are kept apart.
std::map<const std::uint8_t*, std::unique_ptr<Bitmap>> cache;
// The pictures still to decode ahead, listed at the first wait that asks.
std::vector<std::string_view> ahead;
bool aheadListed = false;

}  // namespace

std::optional<Bitmap> LoadPicture(std::string_view name) { return Decode(StoredPicture(name)); }

const Bitmap* BuiltInPicture(std::string_view name) {
    const Stored stored = StoredPicture(name);
    if (stored.bytes.empty()) return nullptr;
    auto& kept = cache[stored.bytes.data()];
    if (!kept)
        if (auto picture = Decode(stored)) kept = std::make_unique<Bitmap>(std::move(*picture));
    return kept.get();
}

LazyPicture PictureWhenShown(std::string_view name) {
    const PictureFormat format = HasResource("JPEG", name) ? PictureFormat::Jpeg : PictureFormat::Bitmap;
    return LazyPicture([name = std::string(name)] { return BuiltInPicture(name); }, format);
}

bool DecodeOnePictureAhead() {
    if (!aheadListed) {
        for (std::string_view type : {"JPEG", "BITMAP"})
            for (std::string_view name : ResourceNames(type)) ahead.push_back(name);
        aheadListed = true;
    }
    if (ahead.empty()) return false;
    BuiltInPicture(ahead.back());
    ahead.pop_back();
    return true;
}

std::optional<Bitmap> LoadIcon() { return ReadIcon(FindResource("ICON", "Kwendo")); }

}  // namespace kw
