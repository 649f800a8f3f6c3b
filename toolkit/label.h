#pragma once
#include <string>

#include "toolkit/color.h"
#include "toolkit/component.h"
#include "toolkit/font.h"

namespace kw {

// One line of text. Its size follows its text: left and top stay, it grows to the right.
class Label : public GraphicControl {
public:
    using GraphicControl::GraphicControl;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    const kw::Font& Font() const { return font_; }
    void SetFont(const kw::Font& f, TColor colour);
    // Transparent: only the letters are drawn; otherwise the container's colour fills it.
    void SetTransparent(bool v);

    void Paint(Canvas& canvas, const Rect& r) override;

private:
    void AutoSize();

    std::string caption_;
    kw::Font font_;
    TColor colour_ = clWindowText;
    bool transparent_ = false;
};

}  // namespace kw
