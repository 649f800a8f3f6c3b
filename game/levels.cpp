// The level buttons and the hidden picture.
#include "game/levels.h"

#include "app/form1.h"
#include "app/unit_sound.h"
#include "app/wait.h"
#include "game/game_state.h"
#include "game/random.h"

namespace {

// The hidden pictures by PictureNumber - 1; any other number shows the disc.
kw::Image* TForm1::*const kPictures[] = {
    &TForm1::Image_Apfel,  &TForm1::Image_Ente,   &TForm1::Image_Frosch, &TForm1::Image_Haase,
    &TForm1::Image_Kaktus, &TForm1::Image_Lamm,   &TForm1::Image_LBallons, &TForm1::Image_Pferd,
    &TForm1::Image_Rind,   &TForm1::Image_Schwan, &TForm1::Image_Torte,  &TForm1::Image_Wagen,
    &TForm1::Image_Scheibe,
};
constexpr int kDisc = 13;
constexpr int kBalloons = 7;
constexpr int kCake = 11;

kw::Image* Picture(int number) {
    if (number < 1 || number > kDisc) number = kDisc;
    return Form1->*kPictures[number - 1];
}

}  // namespace

void TForm1::SpeedButton_leichtClick(kw::Component* Sender) {
    PlayResourceSound("SOUND16");
    GameState.Level = static_cast<std::uint16_t>(Sender->Tag());
    if (GameState.Level == 0) {
        ProgressBar1->SetVisible(false);
        return;
    }
    // A press during the sweep of an earlier one has the bar sweep once more after it,
    // rather than a sweep inside the sweep: a hand that keeps pressing never piles up
    // handlers inside one another.
    if (GameState.LevelSweepRunning) {
        GameState.LevelSweepAgain = true;
        return;
    }
    GameState.LevelSweepRunning = true;
    do {
        GameState.LevelSweepAgain = false;
        SweepProgressBar();
    } while (GameState.LevelSweepAgain && GameState.Level != 0);
    GameState.LevelSweepRunning = false;
    // A running game goes on; every later step of it reads the new level.
}

void SweepProgressBar() {
    kw::ProgressBar* bar = Form1->ProgressBar1;
    bar->SetVisible(true);
    for (int p = 0; p <= 15; ++p) {
        bar->SetPosition(p);
        WaitMs(1);
    }
    for (int p = 15; p >= 0; --p) {
        bar->SetPosition(p);
        WaitMs(1);
    }
    bar->SetPosition(0);
}

void HideAllPictures() {
    for (kw::Image* TForm1::*picture : kPictures) (Form1->*picture)->SetVisible(false);
}

void ChooseRewardPicture() {
    Randomize();
    const int previous = GameState.PictureNumber;
    int number;
    do {
        number = Random(12) + 1;
    } while (number == previous);
    // The duck is for the easy level; the middle pictures take its place.
    if (GameState.Level > 0 && number == 2) number = Random(5) + 3;
    // The later rules win: a previous disc, then a perfect easy game, then a high score.
    if (GameState.PreviousScore > 90) number = kDisc;
    if (GameState.LastGameLevel == 0 && GameState.PreviousScore == 80) number = kCake;
    if (previous == kDisc) number = kBalloons;
    GameState.PictureNumber = static_cast<std::uint16_t>(number);
    Picture(number)->SetVisible(true);
}
