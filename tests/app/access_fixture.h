#pragma once
// The game played without a mouse: the way in chosen before the window is built, keys and
// switch presses in virtual time, and a child who presses the moment the light reaches what
// it wants.
#include "game/rules/access.h"
#include "game/rules/light.h"
#include "game_fixture.h"

class AccessTest : public GameTest {
protected:
    virtual AccessSettings Way() const = 0;
    void SetUp() override {
        SetAccess(Way());
        GameTest::SetUp();
    }
    void TearDown() override {
        GameTest::TearDown();
        SetAccess({});
    }

    // Lets `ms` pass with only a key the game does not listen to; the pointer stays put.
    void Wait(kw::Micros ms) {
        backend.PressKey(clock.Now() + Ms(ms), kw::Key::Other);
        RunScript();
    }
    void WaitUntil(kw::Micros at) { Wait((at - clock.Now()) / 1000); }
    void Press(kw::Key key, kw::Micros afterMs = 0) {
        backend.PressKey(clock.Now() + Ms(afterMs), key);
        RunScript();
    }
    // Waits, looking every few milliseconds, until `lit` is lit; false if not within `ms`.
    bool WaitForLight(Lit lit, kw::Micros ms) {
        for (kw::Micros waited = 0; waited <= ms; waited += kLookMs) {
            if (Form1->WaysIn.Lighted == lit) return true;
            Wait(kLookMs);
        }
        return false;
    }
    static int SlotOf(int cell) {
        for (int s = 0; s < 16; ++s)
            if (CellPanel(cell)->Left() == HomePositions[s].left && CellPanel(cell)->Top() == HomePositions[s].top)
                return s;
        return -1;
    }
    // The longest a scan takes to come round to anything, with the voice before it.
    kw::Micros RoundMs() const { return 10 * Way().scanMs + 5000; }
    // One switch: once the number has been said, presses when the wanted cell's row lights,
    // then when the cell lights.
    void ScanToCell(int cell) {
        if (Form1->Pacing.SoundEndsAt > clock.Now()) WaitUntil(Form1->Pacing.SoundEndsAt);
        const int slot = SlotOf(cell);
        ASSERT_GE(slot, 0);
        ASSERT_TRUE(WaitForLight(LitRow(slot / 4), RoundMs()));
        Press(kw::Key::Space);
        ASSERT_TRUE(WaitForLight(LitCell(slot), RoundMs()));
        Press(kw::Key::Space);
    }
    void ScanToButton(LitButton button) {
        ASSERT_TRUE(WaitForLight(LitOn(button), RoundMs()));
        Press(kw::Key::Enter);
    }

    static constexpr kw::Micros kLookMs = 20;
};
