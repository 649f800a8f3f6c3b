#include "game/questions.h"

#include <string>

#include "app/unit_sound.h"
#include "game/game_state.h"
#include "game/random.h"

bool QuestionOpen() { return GameState.QuestionIndex < kQuestionsPerGame; }

void AskCurrentQuestion() {
    if (!QuestionOpen()) return;
    PlayResourceSound("SOUND" + std::to_string(GameState.QuestionOrder[GameState.QuestionIndex]));
}

int CoincidenceCount(const QuestionOrderTable& order, const Arrangement& arrangement) {
    int count = 0;
    for (int k = 0; k <= 14; ++k) {
        const std::int32_t cell = arrangement[k];
        if (order[k + 1] == cell) ++count;
        if (k >= 4 && order[k - 4] == cell) ++count;
        if (k <= 10 && order[k + 4] == cell) ++count;
    }
    return count;
}

namespace {

constexpr std::uint16_t kEmpty = 100;  // no cell has this number

QuestionOrderTable RandomOrder() {
    QuestionOrderTable order;
    order.fill(kEmpty);
    for (int k = 0; k < 16; ++k) {
        for (;;) {
            const int c = Random(17);
            bool taken = c == 16;
            for (int i = 0; i <= k && !taken; ++i) taken = order[i] == c;
            if (taken) continue;
            order[k] = static_cast<std::uint16_t>(c);
            break;
        }
    }
    return order;
}

}  // namespace

void DrawQuestionOrder() {
    if (GameState.Level == 0) {
        for (int k = 0; k < 16; ++k) GameState.QuestionOrder[k] = static_cast<std::uint16_t>(k);
        return;
    }
    Randomize();
    do {
        GameState.QuestionOrder = RandomOrder();
    } while (CoincidenceCount(GameState.QuestionOrder, GameState.CellArrangement) > 2);
}
