#pragma once
#include <string>
#include <vector>

#include "toolkit/component.h"
#include "toolkit/font.h"

namespace kw {

// A bar of sunken text panels along the bottom of the window; the last panel always
// reaches the right edge, whatever its own width.
class StatusBar : public WinControl {
public:
    using WinControl::WinControl;

    void AddPanel(int width, std::string text);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    const std::string& PanelText(int index) const { return panels_.at(static_cast<std::size_t>(index)).text; }
    // Replaces the text of one panel; out-of-range numbers change nothing.
    void SetPanelText(int index, std::string text);
    // Left edge and width of a panel within the bar.
    Rect PanelRect(int index) const;
    void SetFont(const kw::Font& f) { font_ = f; }

    void Paint(Canvas& canvas, const Rect& r) override;

private:
    struct StatusPanel {
        int width;
        std::string text;
    };
    std::vector<StatusPanel> panels_;
    kw::Font font_;
};

}  // namespace kw
