#include "game/rules/questions.h"

bool QuestionOpen(const TGameState& state) { return state.QuestionIndex < kQuestionsPerGame; }

int CoincidenceCount(const QuestionOrderTable& order, const Arrangement& arrangement) {
    int count = 0;
    for (int k = 0; k < kCells - 1; ++k) {
        const std::int32_t cell = arrangement[k];
        if (order[k + 1] == cell) ++count;
        if (k >= kBoardColumns && order[k - kBoardColumns] == cell) ++count;
        if (k + kBoardColumns < kCells - 1 && order[k + kBoardColumns] == cell) ++count;
    }
    return count;
}

namespace {

constexpr std::uint16_t kEmpty = 100;  // no cell has this number
// Each question's cell is drawn from one number more than there are cells, and the extra
// number is thrown back like a cell already asked: the draws a seed has always given.
constexpr int kDrawBound = kCells + 1;

QuestionOrderTable RandomOrder(const Draw& draw) {
    QuestionOrderTable order;
    order.fill(kEmpty);
    for (int k = 0; k < kQuestionsPerGame; ++k) {
        for (;;) {
            const int c = draw(kDrawBound);
            bool taken = c >= kCells;
            for (int i = 0; i <= k && !taken; ++i) taken = order[i] == c;
            if (taken) continue;
            order[k] = static_cast<std::uint16_t>(c);
            break;
        }
    }
    return order;
}

}  // namespace

QuestionOrderTable QuestionOrderFor(Level level, const Arrangement& arrangement, const Draw& draw) {
    QuestionOrderTable order;
    if (level == Level::Easy) {
        for (int k = 0; k < kQuestionsPerGame; ++k) order[k] = static_cast<std::uint16_t>(k);
        return order;
    }
    do {
        order = RandomOrder(draw);
    } while (CoincidenceCount(order, arrangement) > kMostCoincidences);
    return order;
}
