#pragma once
#include <string>

#include "toolkit/bitmap.h"
#include "toolkit/component.h"
#include "toolkit/font.h"
#include "toolkit/lazy_picture.h"

namespace kw {

// A push button with a glyph. Buttons of one container with the same non-zero
// GroupIndex form an exclusive group: one is down, and it stays down when clicked again.
class SpeedButton : public GraphicControl {
public:
    using GraphicControl::GraphicControl;

    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int g) { groupIndex_ = g; }
    bool Down() const { return down_; }
    void SetDown(bool down);
    // Decoded (when it comes lazily) at the button's first paint.
    void SetGlyph(LazyPicture glyph);
    const Bitmap* Glyph() const { return glyph_.Get(); }
    void SetCaption(std::string caption);
    const std::string& Caption() const { return caption_; }
    void SetFont(const kw::Font& f) { font_ = f; }

    void MouseDown() override;
    void MouseUp(bool inside) override;
    void Click() override;
    void Paint(Canvas& canvas, const Rect& r) override;

private:
    int groupIndex_ = 0;
    bool down_ = false;
    bool held_ = false;  // the mouse button is pressed on it
    LazyPicture glyph_;
    std::string caption_;
    kw::Font font_;
};

}  // namespace kw
