// The recorder by keyboard alone, and its voices: the arrows choose the line, Space records,
// Enter plays; Tab reaches the name, the buttons and the file; a voice named in the field or
// stepped to, a name that cannot be a voice's told in words.
#include <algorithm>

#include "recorder_fixture.h"

using namespace kw;

namespace {

constexpr int kRate = 48000;

class RecorderKeys : public RecorderTest {
protected:
    // Tab until the keyboard is on `c`.
    void TabTo(const Control* c) {
        for (int i = 0; i < 20 && window->KeyStop() != c; ++i) Press(Key::Tab);
        ASSERT_EQ(window->KeyStop(), c);
    }
    void RecordAVowel() {
        RecordSaying(Joined({Quiet(kRate, 0.2), Vowel(kRate, 1.0, 220)}), kRate);
        ASSERT_EQ(window->Recorder().News(), RecorderNews::Kept);
    }
};

TEST_F(RecorderKeys, TheArrowsChooseTheLine) {
    const auto lines = SpokenLines();
    EXPECT_EQ(window->ChosenLine(), 0);
    Press(Key::Up);  // the first stays the first
    EXPECT_EQ(window->ChosenLine(), 0);
    for (int i = 0; i < 5; ++i) Press(Key::Down);
    Press(Key::Up);
    EXPECT_EQ(window->ChosenLine(), 4);
    EXPECT_EQ(&window->Recorder().Line(), &lines[4]);
    EXPECT_EQ(window->Label_LineOf->Caption(), "Satz 5 von 22");
    EXPECT_EQ(window->Label_Words->Caption(), BuiltInWords(Language::German, lines[4]));
    EXPECT_EQ(window->Panel_Line[4]->Color(), RGB(225, 225, 0));
    EXPECT_EQ(window->Panel_Line[0]->Color(), clWhite);
    for (int i = 0; i < 30; ++i) Press(Key::Down);  // the last stays the last
    EXPECT_EQ(window->ChosenLine(), 21);
    // A click on a row chooses it too.
    Click(window->Label_Line[7]);
    EXPECT_EQ(window->ChosenLine(), 7);
}

TEST_F(RecorderKeys, SpaceRecordsAndEnterPlays) {
    RecordAVowel();
    EXPECT_TRUE(Kept("Stimme 1", 0));
    Press(Key::Enter);
    EXPECT_EQ(window->Recorder().State(), RecorderState::Listening);
    // While a take goes on the arrows choose no other line.
    microphone.WillHear(Vowel(kRate, 3, 220), kRate);
    Press(Key::Space);
    Press(Key::Down);
    EXPECT_EQ(window->ChosenLine(), 0);
    Press(Key::Space);
    EXPECT_FALSE(window->Recorder().Taking());
}

TEST_F(RecorderKeys, TabReachesEveryFieldAndButtonAndEnterPressesIt) {
    std::vector<const Control*> reached;
    for (int i = 0; i < 11; ++i) {
        Press(Key::Tab);
        reached.push_back(window->KeyStop());
        EXPECT_EQ(window->ShownMarks().FocusFrame(), window->KeyStop()->WindowRect());
    }
    const std::vector<const Control*> stops{
        window->Edit_Name,          window->SpeedButton_PreviousVoice, window->SpeedButton_NextVoice,
        window->SpeedButton_GameVoice, window->SpeedButton_Record,     window->SpeedButton_Listen,
        window->SpeedButton_BuiltIn,  window->Edit_File,               window->SpeedButton_Export,
        window->SpeedButton_Import,   window->Panel_Lines};
    EXPECT_EQ(reached, stops);
    Press(Key::BackTab);
    EXPECT_EQ(window->KeyStop(), window->SpeedButton_Import);
    TabTo(window->SpeedButton_BuiltIn);
    Press(Key::Enter);
    EXPECT_EQ(window->Recorder().State(), RecorderState::Listening);
}

TEST_F(RecorderKeys, TheNameIsTypedInItsFieldWhereSpaceIsASpace) {
    EXPECT_EQ(window->Edit_Name->Text(), "Stimme 1");
    EXPECT_FALSE(backend.TextInputOn());
    TabTo(window->Edit_Name);
    EXPECT_TRUE(backend.TextInputOn());
    Press(Key::Home);
    for (int i = 0; i < 8; ++i) Press(Key::Delete);
    Type("Oma");
    // Space comes as a key and as typed text, as the system sends it.
    Press(Key::Space);
    Type(" ");
    Type("Inge");
    EXPECT_EQ(window->Edit_Name->Text(), "Oma Inge");
    EXPECT_EQ(microphone.Starts(), 0);
    Press(Key::Enter);  // the name is given: back to the lines
    EXPECT_EQ(window->KeyStop(), window->Panel_Lines);
    EXPECT_FALSE(backend.TextInputOn());
    RecordAVowel();
    EXPECT_EQ(store.Voices(), std::vector<std::string>{"Oma Inge"});
    // A click in the field brings the keyboard there.
    Click(window->Edit_Name);
    EXPECT_EQ(window->KeyStop(), window->Edit_Name);
    EXPECT_TRUE(backend.TextInputOn());
}

TEST_F(RecorderKeys, TheVoicesThereAreAndANewOneAreSteppedThrough) {
    RecordAVowel();  // "Stimme 1" is there now
    Click(window->SpeedButton_NextVoice);
    EXPECT_EQ(window->Edit_Name->Text(), "Stimme 2");
    EXPECT_EQ(window->Shape_Mark[0]->BrushColor(), clWhite);  // a new voice has nothing recorded
    Click(window->SpeedButton_NextVoice);
    EXPECT_EQ(window->Edit_Name->Text(), "Stimme 1");
    EXPECT_EQ(window->Shape_Mark[0]->BrushColor(), clGreen);
    Click(window->SpeedButton_PreviousVoice);
    EXPECT_EQ(window->Edit_Name->Text(), "Stimme 2");
    // Opened for a voice by name, the recorder shows that voice.
    Open("Stimme 1");
    EXPECT_EQ(window->Edit_Name->Text(), "Stimme 1");
    EXPECT_EQ(window->Shape_Mark[0]->BrushColor(), clGreen);
    Open("Opa");
    EXPECT_EQ(window->Edit_Name->Text(), "Opa");
    EXPECT_EQ(window->Shape_Mark[0]->BrushColor(), clWhite);
}

TEST_F(RecorderKeys, ANameThatCannotBeAVoicesIsToldAndNothingIsRecorded) {
    struct Case {
        std::string name;
        const char* words;
    } cases[] = {
        {"", "Die Stimme braucht einen Namen."},
        {"../Oma", "Dieser Name geht nicht: kein .., /, \\ und kein Laufwerk."},
        {"C:Oma", "Dieser Name geht nicht: kein .., /, \\ und kein Laufwerk."},
        {std::string(41, 'a'), "Ein Name hat höchstens 40 Zeichen."},
        {"Oma ☺", "Im Namen gehen nur Buchstaben, Ziffern, Leerzeichen, - und _."},
    };
    for (const Case& c : cases) {
        Open(c.name);
        EXPECT_EQ(News(), c.words) << c.name;
        Press(Key::Space);
        EXPECT_EQ(News(), c.words) << c.name;
        EXPECT_EQ(microphone.Starts(), 0) << c.name;
        Click(window->SpeedButton_GameVoice);
        EXPECT_EQ(News(), c.words) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "kwendo"));
    // Mended in the field, the name is taken again.
    TabTo(window->Edit_Name);
    Press(Key::End);
    Press(Key::Backspace);
    Press(Key::Backspace);
    EXPECT_EQ(News(), "");
    EXPECT_EQ(window->Recorder().Voice(), "Oma");
}

TEST_F(RecorderKeys, TheVoiceIsGivenToTheGame) {
    EXPECT_EQ(window->Label_GameVoice->Caption(), "Im Spiel spricht: die eingebaute Stimme");
    Click(window->SpeedButton_GameVoice);
    EXPECT_EQ(News(), "Diese Stimme hat noch keine Aufnahme.");
    EXPECT_FALSE(store.GameVoice());
    RecordAVowel();
    TabTo(window->SpeedButton_GameVoice);
    Press(Key::Enter);
    EXPECT_EQ(store.GameVoice(), "Stimme 1");
    EXPECT_EQ(News(), "Das Spiel spricht jetzt mit „Stimme 1“.");
    EXPECT_EQ(window->Label_GameVoice->Caption(), "Im Spiel spricht: Stimme 1");
}

}  // namespace
