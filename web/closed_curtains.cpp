#include "web/closed_curtains.h"

#include "app/form1.h"

void PaintClosedCurtains(kw::Backend& backend) {
    backend.OpenWindow(Form1->Caption(), Form1->Width(), Form1->Height(), Form1->Icon());
    Form1->InvalidateRect(Form1->Bounds());
    Form1->PaintPendingWithin(Form1->Bounds());
}
