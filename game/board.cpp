#include "game/board.h"

#include <string_view>

#include "app/form1.h"
#include "game/game_state.h"

namespace {

// The cell number in the last two characters of a name; -1 when they are not one.
int CellNumberOf(std::string_view name) {
    if (name.size() < 2) return -1;
    char tens = name[name.size() - 2], ones = name[name.size() - 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return -1;
    int n = (tens - '0') * 10 + (ones - '0');
    return n < kCells ? n : -1;
}

}  // namespace

void RegisterCells() {
    for (int i = 0; i < Form1->ComponentCount(); ++i) {
        kw::Component* c = Form1->Components(i);
        std::string_view name = c->Name();
        int n = CellNumberOf(name);
        if (n < 0) continue;
        if (dynamic_cast<kw::Panel*>(c) && name.starts_with("Panel_Z")) GameState.CellPanels[n] = i;
        if (dynamic_cast<kw::Image*>(c) && name.starts_with("Image_ZB")) GameState.CellFaceImages[n] = i;
    }
}

kw::Panel* CellPanel(int cell) {
    return static_cast<kw::Panel*>(Form1->Components(GameState.CellPanels[cell]));
}

kw::Image* CellFace(int cell) {
    return static_cast<kw::Image*>(Form1->Components(GameState.CellFaceImages[cell]));
}
