#include "toolkit/image.h"

namespace kw {

void Image::SetPicture(const Bitmap* picture) {
    picture_ = picture;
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
    if (!picture_ || picture_->Empty()) return {};
    if (!stretch_) return {0, 0, picture_->width, picture_->height};
    if (!proportional_) return {0, 0, Width(), Height()};
    // The longer side takes the image's size, the other is truncated to whole pixels.
    long pw = picture_->width, ph = picture_->height;
    if (pw * Height() >= ph * Width())
        return {0, 0, Width(), static_cast<int>(ph * Width() / pw)};
    return {0, 0, static_cast<int>(pw * Height() / ph), Height()};
}

void Image::Paint(Canvas& canvas, const Rect& r) {
    if (!picture_ || picture_->Empty()) return;
    bool keyed = transparent_ && picture_->format == PictureFormat::Bitmap;
    canvas.DrawBitmap(*picture_, PictureRect().Offset(r.x, r.y), keyed);
}

}  // namespace kw
