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

std::optional<Bitmap> Decode(const StoredFile& stored) {
    if (stored.format != FileFormat::Bitmap && stored.format != FileFormat::Jpeg) return std::nullopt;
    // Made whole for the decoder alone: the picture is kept, its file let go.
    std::vector<std::uint8_t> made;
    const auto file = Whole(stored, made);
    return stored.format == FileFormat::Bitmap ? ReadBmp(file) : DecodeJpeg(file);
}

// By where the file is stored: a language's own picture and the German one are kept apart.
std::map<const std::uint8_t*, std::unique_ptr<Bitmap>> cache;
// The pictures still to decode ahead, listed at the first wait that asks.
std::vector<std::string_view> ahead;
bool aheadListed = false;

}  // namespace

std::optional<Bitmap> LoadPicture(std::string_view name) { return Decode(FindStored(name)); }

const Bitmap* BuiltInPicture(std::string_view name) {
    const StoredFile stored = FindStored(name);
    if (stored.bytes.empty()) return nullptr;
    auto& kept = cache[stored.bytes.data()];
    if (!kept)
        if (auto picture = Decode(stored)) kept = std::make_unique<Bitmap>(std::move(*picture));
    return kept.get();
}

LazyPicture PictureWhenShown(std::string_view name) {
    const PictureFormat format =
        FindStored(name).format == FileFormat::Jpeg ? PictureFormat::Jpeg : PictureFormat::Bitmap;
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

std::optional<Bitmap> LoadIcon() {
    const StoredFile stored = FindStored("Kwendo");
    if (stored.format != FileFormat::Icon) return std::nullopt;
    std::vector<std::uint8_t> made;
    return ReadIcon(Whole(stored, made));
}

}  // namespace kw
