#pragma once
// A child at the game: the real window on the headless backend, clicks at window
// coordinates in virtual time, and the log of every sound the game starts.
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "app/unit_sound.h"
#include "form_fixture.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/rules/questions.h"
#include "game/rules/random.h"
#include "media/audio_output.h"

class GameTest : public FormTest {
protected:
    void SetUp() override {
        RandSeed(Seed());
        FormTest::SetUp();
        UseSoundOutput(&silence);
        ListenToSoundNames([this](std::string_view name) { sounds.emplace_back(name); });
        kw::Application.ShowMainForm();
        OpenCurtainsAtOnce();
        kw::Application.ProcessMessages();
    }
    void TearDown() override {
        ListenToSoundNames({});
        UseSoundOutput(nullptr);
        FormTest::TearDown();
    }
    virtual std::uint32_t Seed() const { return 7; }

    // The board as the opening leaves it, without watching the curtains part.
    void OpenCurtainsAtOnce() {
        GameState.FirstShowPending = false;
        Form1->Panel_Vor1->SetHeight(1);
        Form1->Panel_Vor2->SetBounds({Form1->Panel_Vor2->Left(), 518, Form1->Panel_Vor2->Width(), 1});
        Form1->Panel_Vor1->SetVisible(false);
        Form1->Panel_Vor2->SetVisible(false);
        Form1->Image_Zahlenfeld->SetVisible(false);
    }

    // Handles events until every scripted input has arrived and its handlers have returned.
    void RunScript() {
        for (int guard = 0; guard < 1000000; ++guard) {
            kw::Application.ProcessMessages();
            if (backend.Scheduled() == 0) return;
            kw::Application.WaitMessage();
        }
        FAIL() << "the script never ran out";
    }
    // Lets `ms` of virtual time pass with the game left alone.
    void Idle(kw::Micros ms) {
        backend.MoveTo(clock.Now() + Ms(ms), {-1, -1});  // outside the window: reaches nobody
        RunScript();
    }
    kw::Point Centre(const kw::Control* c) const {
        kw::Rect r = c->WindowRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    void ClickIn(kw::Micros afterMs, const kw::Control* c) {
        backend.ClickAt(clock.Now() + Ms(afterMs), Centre(c));
        RunScript();
    }
    void MoveOver(kw::Micros afterMs, kw::Point p) {
        backend.MoveTo(clock.Now() + Ms(afterMs), p);
        RunScript();
    }

    void ChooseLevel(int level) {
        kw::SpeedButton* buttons[] = {Form1->SpeedButton_leicht, Form1->SpeedButton_mittel, Form1->SpeedButton_schwer};
        ClickIn(0, buttons[level]);
    }
    // Presses Start and waits until the first question has been asked.
    void StartGame() {
        ClickIn(0, Form1->SpeedButton_Start);
        ASSERT_TRUE(GameState.GameRunning);
        ASSERT_TRUE(QuestionOpen());
    }
    int WantedCell() const { return GameState.QuestionOrder[GameState.QuestionIndex]; }
    // Clicks the wanted cell `afterMs` after now.
    void AnswerRight(kw::Micros afterMs = 500) { ClickIn(afterMs, CellPanel(WantedCell())); }
    // Clicks a cell on the board that is not the wanted one.
    void AnswerWrong(kw::Micros afterMs = 500) {
        for (int cell = 0; cell < 16; ++cell) {
            if (cell == WantedCell() || !CellPanel(cell)->Visible()) continue;
            ClickIn(afterMs, CellPanel(cell));
            return;
        }
        FAIL() << "no other cell on the board";
    }
    void PlayWholeGame(kw::Micros answerAfterMs = 500) {
        StartGame();
        while (GameState.GameRunning) AnswerRight(answerAfterMs);
    }
    // Sounds started since the last call.
    std::vector<std::string> TakeSounds() { return std::exchange(sounds, {}); }

    kw::AudioOutput silence{kw::DeviceFormat{44100, 2}};
    std::vector<std::string> sounds;
};

inline std::string Prompt(int cell) { return "SOUND" + std::to_string(cell); }
