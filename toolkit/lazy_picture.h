#pragma once
// A picture that need not be decoded before it is first shown: one at hand, or the way to get
// it, asked once (at the first paint) and then kept. The picture itself lives as long as the
// program.
#include <functional>
#include <utility>

#include "toolkit/bitmap.h"

namespace kw {

class LazyPicture {
public:
    LazyPicture() = default;
    LazyPicture(const Bitmap* ready)  // NOLINT: a picture at hand is one
        : picture_(ready), format_(ready ? ready->format : PictureFormat::Bitmap) {}
    // Its kind is known before it is decoded (a stored picture's type says it).
    LazyPicture(std::function<const Bitmap*()> decode, PictureFormat format)
        : decode_(std::move(decode)), format_(format) {}

    PictureFormat Format() const { return format_; }

    // nullptr when there is none, or it cannot be had.
    const Bitmap* Get() const {
        if (decode_) {
            picture_ = decode_();
            decode_ = nullptr;
        }
        return picture_;
    }

private:
    mutable std::function<const Bitmap*()> decode_;
    mutable const Bitmap* picture_ = nullptr;
    PictureFormat format_ = PictureFormat::Bitmap;
};

}  // namespace kw
