#pragma once
// The game's real window on the headless backend and the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form1.h"
#include "app/mouse_present.h"
#include "game/game_state.h"
#include "toolkit/application.h"
#include "toolkit/headless_backend.h"
#include "toolkit/platform.h"

inline bool MouseInstalled() { return true; }
inline bool NoMouse() { return false; }

class FormTest : public ::testing::Test {
protected:
    void SetUp() override { Build(MouseInstalled); }
    void TearDown() override {
        kw::Application.DestroyMainForm();
        Form1 = nullptr;
        MousePresentQuery = kw::platform::PointingDevicePresent;
    }
    // A fresh program start: GameState zero, the window created, FormCreate run.
    void Build(bool (*mouseQuery)()) {
        kw::Application.DestroyMainForm();
        GameState = TGameState{};
        MousePresentQuery = mouseQuery;
        kw::Application.Initialize(backend, clock);
        kw::Screen.SetCursor(kw::Cursor::Arrow);  // the arrow of a program just started
        kw::Application.SetTitle("Kwendo");
        kw::Application.CreateForm(Form1);
    }
    // Names of a container's children from bottom to top.
    static std::vector<std::string> Stacking(const kw::WinControl* c, bool windowedOnly) {
        std::vector<std::string> names;
        for (kw::Control* child : c->StackingOrder())
            if (!windowedOnly || child->Windowed()) names.push_back(child->Name());
        return names;
    }
    kw::Micros Ms(kw::Micros ms) const { return ms * 1000; }

    kw::ManualClock clock;
    kw::HeadlessBackend backend{clock};
};
