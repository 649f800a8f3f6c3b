// Every event of the window bound to its handler; one handler serves a whole family of
// components, which it tells apart by their Tag.
#include "app/form1.h"

using namespace kw;

void TForm1::BindEvents() {
    auto bind = [this](void (TForm1::*handler)(Component*)) {
        return [this, handler](Component* sender) { (this->*handler)(sender); };
    };
    auto bindMove = [this](void (TForm1::*handler)(Component*, int, int)) {
        return [this, handler](Component* sender, int x, int y) { (this->*handler)(sender, x, y); };
    };
    OnCreate = bind(&TForm1::FormCreate);
    OnShow = bind(&TForm1::FormShow);
    OnPaint = bind(&TForm1::FormPaint);
    OnMouseMove = bindMove(&TForm1::FormMouseMove);
    SpeedButton_Beenden->OnClick = bind(&TForm1::SpeedButton_BeendenClick);
    SpeedButton_Start->OnClick = bind(&TForm1::SpeedButton_StartClick);
    Panel_NoMouseWarning->OnClick = bind(&TForm1::Panel_NoMouseWarningClick);
    Panel_NoSoundWarning->OnClick = bind(&TForm1::Panel_NoSoundWarningClick);
    Panel2->OnMouseMove = bindMove(&TForm1::Panel1MouseMove);
    Panel1->OnMouseMove = bindMove(&TForm1::Panel1MouseMove);
    for (int n = 0; n < kCells; ++n) {
        Image_ZA[n]->OnClick = bind(&TForm1::Image_ZA00Click);
        Image_ZB[n]->OnClick = bind(&TForm1::Image_ZA00Click);
        Image_ZB[n]->OnMouseMove = bindMove(&TForm1::Image_ZB00MouseMove);
    }
    for (SpeedButton* level : {SpeedButton_leicht, SpeedButton_mittel, SpeedButton_schwer})
        level->OnClick = bind(&TForm1::SpeedButton_leichtClick);
    DelayTimer1->OnTimer = bind(&TForm1::DelayTimer1Timer);
    Timer1->OnTimer = bind(&TForm1::Timer1Timer);
    Timer_Next->OnTimer = bind(&TForm1::Timer_NextTimer);
    Timer_Blink->OnTimer = bind(&TForm1::Timer_BlinkTimer);
    Timer_Scan->OnTimer = bind(&TForm1::Timer_ScanTimer);
    Timer_Dwell->OnTimer = bind(&TForm1::Timer_DwellTimer);
    OnInput = [this](const InputEvent& e) { return FormInput(e); };
}
