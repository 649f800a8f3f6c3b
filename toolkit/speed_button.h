#pragma once
#include <string>

#include "toolkit/bitmap.h"
#include "toolkit/component.h"
#include "toolkit/font.h"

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
    void SetGlyph(const Bitmap* glyph);
    const Bitmap* Glyph() const { return glyph_; }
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
    const Bitmap* glyph_ = nullptr;
    std::string caption_;
    kw::Font font_;
};

}  // namespace kw
