#include "toolkit/image.h"

#include <utility>

namespace kw {

void Image::SetPicture(LazyPicture picture) {
    picture_ = std::move(picture);
    Invalidate();
}

void Image::SetStretch(bool v) {
    stretch_ = v;
    Invalidate();
}

void Image::SetProportional(bool v) {
    proportional_ = v;
    Invalidate();
}

void Image::SetTransparent(bool v) {
    transparent_ = v;
    Invalidate();
}

Rect Image::PictureRect() const {
    const Bitmap* picture = Picture();
    if (!picture || picture->Empty()) return {};
    if (!stretch_) return {0, 0, picture->width, picture->height};
    if (!proportional_) return {0, 0, Width(), Height()};
    // The longer side takes the image's size, the other is truncated to whole pixels.
    long pw = picture->width, ph = picture->height;
    if (pw * Height() >= ph * Width())
        return {0, 0, Width(), static_cast<int>(ph * Width() / pw)};
    return {0, 0, static_cast<int>(pw * Height() / ph), Height()};
}

bool Image::Opaque() const {
    // A keyed bitmap is never opaque, and need not be decoded to know it.
    if (transparent_ && picture_.Format() == PictureFormat::Bitmap) return false;
    const Bitmap* picture = Picture();
    if (!picture || picture->Empty()) return false;
    const Rect whole{0, 0, Width(), Height()};
    return PictureRect().Intersect(whole) == whole;
}

void Image::Paint(Canvas& canvas, const Rect& r) {
    const Bitmap* picture = Picture();
    if (!picture || picture->Empty()) return;
    bool keyed = transparent_ && picture->format == PictureFormat::Bitmap;
    canvas.DrawBitmap(*picture, PictureRect().Offset(r.x, r.y), keyed);
}

}  // namespace kw
