#pragma once
// A bare window on the headless backend and the manual clock.
#include <gtest/gtest.h>

#include "toolkit/application.h"
#include "toolkit/headless_backend.h"

struct TestForm : kw::Form {
    TestForm() : kw::Form(nullptr, "TestForm", 200, 150) { SetColor(kw::RGB(10, 20, 30)); }
};

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        kw::Application.Initialize(backend, clock);
        kw::Application.CreateForm(form);
    }
    void TearDown() override { kw::Application.DestroyMainForm(); }

    template <class T>
    T* Make(const char* name, kw::WinControl* parent, kw::Rect bounds) {
        T* c = form->Create<T>(name);
        c->SetParent(parent);
        c->SetBounds(bounds);
        return c;
    }
    kw::Micros Ms(kw::Micros ms) const { return ms * 1000; }

    kw::ManualClock clock;
    kw::HeadlessBackend backend{clock};
    TestForm* form = nullptr;
};
