// The one-line text field: typed text only while it has the focus, editing by whole letters,
// the caret shown where it is and kept in the box.
#include <string>
#include <vector>

#include "toolkit/edit.h"
#include "toolkit/panel.h"
#include "toolkit_fixture.h"

using namespace kw;

namespace {

class EditTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        field = Make<Edit>("Edit_Name", form, {10, 10, 120, 21});
        Application.ShowMainForm();
        Application.ProcessMessages();
    }
    void Run() {
        for (int i = 0; i < 100 && backend.Scheduled() > 0; ++i) {
            Application.ProcessMessages();
            Application.WaitMessage();
        }
        Application.ProcessMessages();
    }
    // Focuses the field by a click at `at`, then types and presses what `steps` say, one step a
    // millisecond later than the one before.
    struct Step {
        Step(Key pressed) : key(pressed) {}
        Step(const std::string& text) : typed(text) {}
        Step(const char* text) : typed(text) {}
        Key key = Key::Other;
        std::string typed;  // typed text when not empty, else the key
    };
    void Enter(const std::vector<Step>& steps) {
        Micros at = clock.Now() + Ms(1);
        backend.ClickAt(at, {20, 20});
        for (const Step& s : steps) {
            at += Ms(1);
            if (s.typed.empty())
                backend.PressKey(at, s.key);
            else
                backend.TypeText(at, s.typed);
        }
        Run();
    }

    Edit* field = nullptr;
};

TEST_F(EditTest, TypedTextArrivesOnlyWhileTheFieldHasTheFocus) {
    EXPECT_FALSE(backend.TextInputOn());
    backend.TypeText(Ms(1), "lost");
    Run();
    EXPECT_EQ(field->Text(), "");
    Enter({{"Oma"}, {" "}, {"Inge"}});
    EXPECT_TRUE(field->Focused());
    EXPECT_TRUE(backend.TextInputOn());
    EXPECT_EQ(field->Text(), "Oma Inge");
    form->SetActiveControl(nullptr);
    EXPECT_FALSE(backend.TextInputOn());
    backend.PressKey(clock.Now() + Ms(1), Key::Backspace);
    Run();
    EXPECT_EQ(field->Text(), "Oma Inge");
}

TEST_F(EditTest, KeysEditByWholeLetters) {
    const Key Left = Key::Left, Right = Key::Right, Back = Key::Backspace, Del = Key::Delete;
    struct Case {
        const char* start;
        std::vector<Step> steps;
        const char* text;
        std::size_t caret;
    } cases[] = {
        {"Stimme", {{Back}}, "Stimm", 5},
        {"Stimme", {{Key::Home}, {Del}}, "timme", 0},
        {"Stimme", {{Key::Home}, {Back}, {Left}}, "Stimme", 0},
        {"Stimme", {{Del}, {Right}}, "Stimme", 6},
        {"Stimme", {{Left}, {Left}, {"X"}}, "StimXme", 5},
        {"Stimme", {{Key::Home}, {Right}, {Key::End}, {"n"}}, "Stimmen", 7},
        // Two-byte letters: the caret never stands inside one, and one key takes all of it.
        {"Größe", {{Left}, {Left}}, "Größe", 4},
        {"Größe", {{Left}, {Left}, {Back}}, "Grße", 2},
        {"Größe", {{Key::Home}, {Right}, {Right}, {Del}}, "Grße", 2},
        {"Żółw", {{Key::Home}, {Right}, {"ß"}}, "Żßółw", 4},
        // A byte that begins no letter is a letter of its own.
        {"a\xff"
         "b",
         {{Left}, {Back}},
         "ab",
         1},
    };
    for (const Case& c : cases) {
        field->SetText(c.start);
        Enter(c.steps);
        EXPECT_EQ(field->Text(), c.text) << c.start;
        EXPECT_EQ(field->Caret(), c.caret) << c.start;
    }
}

TEST_F(EditTest, TheWindowsLookHasTheKeysFirstAndTheFieldIsToldOfChangesAlone) {
    int changes = 0;
    field->OnChange = [&](Component*) { ++changes; };
    bool keep = false;
    form->OnInput = [&](const InputEvent& e) { return keep && e.kind == InputEvent::Kind::KeyDown; };
    field->SetText("Opa");
    EXPECT_EQ(changes, 0);
    Enter({{Key::Left}, {Key::Backspace}, {"p"}, {Key::Home}});
    EXPECT_EQ(field->Text(), "Opa");
    EXPECT_EQ(changes, 2);
    keep = true;
    Enter({{Key::Delete}, {"x"}});
    EXPECT_EQ(field->Text(), "xOpa");  // Delete kept from it, the text not
    EXPECT_EQ(changes, 3);
}

TEST_F(EditTest, TheCaretShowsOnlyWithTheFocusAndStaysInTheBox) {
    const Pixel black = ToPixel(clWindowText), white = ToPixel(clWhite);
    // Left of the text, at its middle row: the caret's column once the caret is at the start.
    const int caretX = 10 + 4, y = 10 + 10;
    Enter({{Key::Home}});
    EXPECT_EQ(backend.FramePixel(caretX, y), black);
    form->SetActiveControl(nullptr);
    Application.ProcessMessages();
    EXPECT_EQ(backend.FramePixel(caretX, y), white);
    // Far more text than the box holds: it slides, the caret at the box's last column at most.
    Enter({{std::string(60, 'W')}});
    const int room = 120 - 8;
    EXPECT_GT(field->Slid(), 0);
    EXPECT_EQ(field->CaretX() - field->Slid(), room - 1);
    EXPECT_EQ(backend.FramePixel(10 + 4 + room - 1, y), black);
    Enter({{Key::Home}});
    EXPECT_EQ(field->Slid(), 0);
    EXPECT_EQ(backend.FramePixel(caretX, y), black);
    Enter({{Key::End}, {Key::Backspace}});  // shorter: its end comes back to the box's edge
    EXPECT_EQ(field->CaretX() - field->Slid(), room - 1);
}

TEST_F(EditTest, AFieldThatCannotBeUsedTakesNoKeys) {
    field->SetText("Papa");
    Enter({});
    field->SetEnabled(false);
    Enter({{Key::Backspace}, {"s"}});
    EXPECT_EQ(field->Text(), "Papa");
}

}  // namespace
