// The level buttons and the hidden picture.
#include "game/levels.h"

#include "app/form1.h"
#include "app/hidden_pictures.h"
#include "app/unit_sound.h"
#include "app/wait.h"
#include "game/game_state.h"
#include "game/rules/level.h"
#include "game/rules/questions.h"
#include "game/rules/random.h"
#include "game/rules/reward_picture.h"
#include "game/rules/sounds.h"
#include "toolkit/application.h"

namespace {

// The sweep goes over the bar's whole range, a step a question, and back, one platform
// tick a step.
constexpr int kSweepTop = kQuestionsPerGame - 1;
constexpr unsigned kSweepStepMs = 1;

}  // namespace

void TForm1::SpeedButton_leichtClick(kw::Component* Sender) {
    PlayResourceSound(sounds::kClick);
    GameState.Level = static_cast<std::uint16_t>(Sender->Tag());
    if (LevelOf(GameState.Level) == Level::Easy) {
        ProgressBar1->SetVisible(false);
        return;
    }
    // A press during the sweep of an earlier one has the bar sweep once more after it,
    // rather than a sweep inside the sweep: a hand that keeps pressing never piles up
    // handlers inside one another.
    if (Pacing.LevelSweepRunning) {
        Pacing.LevelSweepAgain = true;
        return;
    }
    Pacing.LevelSweepRunning = true;
    do {
        Pacing.LevelSweepAgain = false;
        SweepProgressBar();
    } while (Pacing.LevelSweepAgain && LevelOf(GameState.Level) != Level::Easy);
    Pacing.LevelSweepRunning = false;
    // A running game goes on; every later step of it reads the new level.
}

void SweepProgressBar() {
    kw::ProgressBar* bar = Form1->ProgressBar1;
    bar->SetVisible(true);
    for (int p = 0; p <= kSweepTop; ++p) {
        bar->SetPosition(p);
        WaitMs(kSweepStepMs);
    }
    for (int p = kSweepTop; p >= 0; --p) {
        bar->SetPosition(p);
        WaitMs(kSweepStepMs);
    }
    bar->SetPosition(0);
}

void HideAllPictures() {
    for (const HiddenPictureRow& row : kHiddenPictures) (Form1->*row.member)->SetVisible(false);
}

void ChooseRewardPicture() {
    Randomize(kw::Application.GetClock().Now());
    const HiddenPicture picture = RewardPictureFor(GameState, Random);
    GameState.PictureNumber = static_cast<std::uint16_t>(picture);
    HiddenPictureImage(picture)->SetVisible(true);
}
