#include "game/rules/reward_picture.h"

#include "game/rules/level.h"

namespace {

// Twelve pictures are drawn; the disc is only earned.
constexpr int kDrawnPictures = 12;
// On the middle and hard levels a drawn duck gives way to one of the five from the frog
// to the balloons.
constexpr int kInsteadOfTheDuck = 5;
constexpr int kFirstInsteadOfTheDuck = static_cast<int>(HiddenPicture::Frog);
// More than 90 points needs the middle or hard level; it earns the disc.
constexpr std::int32_t kDiscAbove = 90;
// 80 points on the easy level is every answer quick and no miss: 16 questions at 5. It
// earns the cake.
constexpr std::int32_t kPerfectEasyScore = 80;

}  // namespace

HiddenPicture HiddenPictureOf(std::uint16_t pictureNumber) {
    if (pictureNumber < 1 || pictureNumber > static_cast<int>(HiddenPicture::Disc)) return HiddenPicture::Disc;
    return static_cast<HiddenPicture>(pictureNumber);
}

HiddenPicture RewardPictureFor(const TGameState& state, const Draw& draw) {
    const int previous = state.PictureNumber;
    int number;
    do {
        number = draw(kDrawnPictures) + 1;
    } while (number == previous);
    if (LevelOf(state.Level) != Level::Easy && number == static_cast<int>(HiddenPicture::Duck))
        number = draw(kInsteadOfTheDuck) + kFirstInsteadOfTheDuck;
    // The later rules win: a previous disc, then a perfect easy game, then a high score.
    if (state.PreviousScore > kDiscAbove) number = static_cast<int>(HiddenPicture::Disc);
    if (LevelOf(state.LastGameLevel) == Level::Easy && state.PreviousScore == kPerfectEasyScore)
        number = static_cast<int>(HiddenPicture::Cake);
    if (previous == static_cast<int>(HiddenPicture::Disc)) number = static_cast<int>(HiddenPicture::Balloons);
    return static_cast<HiddenPicture>(number);
}
