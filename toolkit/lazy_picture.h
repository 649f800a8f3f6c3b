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
    LazyPicture(const Bitmap* ready) : picture_(ready) {}  // NOLINT: a picture at hand is one
    explicit LazyPicture(std::function<const Bitmap*()> decode) : decode_(std::move(decode)) {}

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
};

}  // namespace kw
