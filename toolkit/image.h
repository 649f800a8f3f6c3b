#pragma once
#include <optional>

#include "toolkit/bitmap.h"
#include "toolkit/component.h"
#include "toolkit/lazy_picture.h"

namespace kw {

// A graphic control showing one picture at its top-left corner: at its own size,
// stretched, or stretched keeping its proportions; a transparent bitmap leaves out
// its bottom-left colour, a JPEG picture is always opaque.
class Image : public GraphicControl {
public:
    using GraphicControl::GraphicControl;

    // Pictures live as long as the program; the image only refers to one, decoded (when it
    // comes lazily) at its first paint.
    void SetPicture(LazyPicture picture);
    const Bitmap* Picture() const { return picture_.Get(); }
    void SetStretch(bool v);
    void SetProportional(bool v);
    void SetTransparent(bool v);
    bool Stretch() const { return stretch_; }
    bool Proportional() const { return proportional_; }
    bool Transparent() const { return transparent_; }

    // Where the picture lands, relative to the image's top-left corner (before clipping).
    Rect PictureRect() const;

    void Paint(Canvas& canvas, const Rect& r) override;
    // Its picture, unkeyed, fills it.
    bool Opaque() const override;

private:
    LazyPicture picture_;
    bool stretch_ = false;
    bool proportional_ = false;
    bool transparent_ = false;
};

}  // namespace kw
