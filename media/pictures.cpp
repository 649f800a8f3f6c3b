#include "media/pictures.h"

#include <map>
#include <memory>
#include <mutex>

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

std::mutex cacheLock;
// By the stored bytes: a language's own picture and the German one are kept apart.
std::map<const std::uint8_t*, std::unique_ptr<Bitmap>> cache;

}  // namespace

std::optional<Bitmap> LoadPicture(std::string_view name) { return Decode(StoredPicture(name)); }

const Bitmap* BuiltInPicture(std::string_view name) {
    const Stored stored = StoredPicture(name);
    if (stored.bytes.empty()) return nullptr;
    {
        std::lock_guard lock(cacheLock);
        if (auto found = cache.find(stored.bytes.data()); found != cache.end()) return found->second.get();
    }
    auto picture = Decode(stored);  // decoded outside the lock
    std::lock_guard lock(cacheLock);
    auto& kept = cache[stored.bytes.data()];
    if (!kept && picture) kept = std::make_unique<Bitmap>(std::move(*picture));
    return kept.get();
}

void DecodeBuiltInPictures() {
    for (std::string_view type : {"BITMAP", "JPEG"})
        for (std::string_view name : ResourceNames(type)) BuiltInPicture(name);
}

std::optional<Bitmap> LoadIcon() { return ReadIcon(FindResource("ICON", "Kwendo")); }

}  // namespace kw
