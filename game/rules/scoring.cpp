#include "game/rules/scoring.h"

#include <algorithm>

#include "game/rules/sounds.h"

namespace {

// Points by the ticks of the answer time; ten ticks or more give kSlowPoints. The quicker
// rows add the level, so a harder level pays for speed alone.
struct PointsRow {
    std::uint16_t upToTicks;
    std::uint16_t points;
    bool plusLevel;
};
constexpr PointsRow kPoints[] = {{1, 5, true}, {2, 4, true}, {4, 3, true}, {6, 2, true}, {9, 2, false}};
constexpr std::uint16_t kSlowPoints = 1;

// A miss costs three points, but never the last one: a game that has scored keeps a point.
constexpr std::int32_t kMissCost = 3;
constexpr std::int32_t kFewestPointsAfterAMiss = 1;
// The third miss on one question brings the stern reproach and counts as the first again.
constexpr std::uint16_t kSternAtMiss = 3;

// The reproach by misses on this question (below three, three) and the toggle before it.
struct Reproach {
    std::string_view sound;
    bool missesStartAgain;
};
constexpr Reproach kReproaches[2][2] = {
    {{sounds::kGentleReproach, false}, {sounds::kOtherReproach, false}},
    {{sounds::kSternReproach, true}, {sounds::kOtherReproach, true}},
};

}  // namespace

std::uint16_t PointsFor(std::uint16_t ticks, Level level) {
    for (const PointsRow& row : kPoints)
        if (ticks <= row.upToTicks)
            return static_cast<std::uint16_t>(row.points + (row.plusLevel ? static_cast<std::uint16_t>(level) : 0));
    return kSlowPoints;
}

std::uint16_t PointsForAnswer(const TGameState& state, bool clicked) {
    return clicked ? PointsFor(state.AnswerTicks, LevelOf(state.Level)) : 0;
}

std::string_view CountMiss(TGameState& state) {
    ++state.MissCount;
    if (state.Score > 0) state.Score = std::max(state.Score - kMissCost, kFewestPointsAfterAMiss);
    const Reproach& reproach = kReproaches[state.MissCount >= kSternAtMiss][state.WrongSoundToggle != 0];
    state.WrongSoundToggle = state.WrongSoundToggle == 0 ? 1 : 0;
    if (reproach.missesStartAgain) state.MissCount = 1;
    return reproach.sound;
}

std::string_view VerdictSound(std::int32_t score) {
    return score >= kPraiseScore ? sounds::kPraise : sounds::kEncouragement;
}
