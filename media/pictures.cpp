#include "media/pictures.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "media/bmp.h"
#include "media/icon.h"
#include "media/jpeg.h"
#include "media/resources.h"

namespace kw {

std::optional<Bitmap> LoadPicture(std::string_view name) {
    if (const auto bitmap = FindResource("BITMAP", name); !bitmap.empty()) return ReadBmp(bitmap);
    if (const auto jpeg = FindResource("JPEG", name); !jpeg.empty()) return DecodeJpeg(jpeg);
    return std::nullopt;
}

namespace {

std::mutex cacheLock;
std::map<std::string, std::unique_ptr<Bitmap>, std::less<>> cache;

}  // namespace

const Bitmap* BuiltInPicture(std::string_view name) {
    {
        std::lock_guard lock(cacheLock);
        if (auto found = cache.find(name); found != cache.end()) return found->second.get();
    }
    auto picture = LoadPicture(name);  // decoded outside the lock
    std::lock_guard lock(cacheLock);
    auto& kept = cache[std::string(name)];
    if (!kept && picture) kept = std::make_unique<Bitmap>(std::move(*picture));
    return kept.get();
}

void DecodeBuiltInPictures() {
    for (std::string_view type : {"BITMAP", "JPEG"})
        for (std::string_view name : ResourceNames(type)) BuiltInPicture(name);
}

std::optional<Bitmap> LoadIcon() { return ReadIcon(FindResource("ICON", "Kwendo")); }

}  // namespace kw
