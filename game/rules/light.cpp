#include "game/rules/light.h"

#include <cstdlib>

namespace {

bool RowHoldsCell(const OccupiedSlots& board, int row) {
    for (int c = 0; c < kBoardColumns; ++c)
        if (board[row * kBoardColumns + c]) return true;
    return false;
}

// The first cell of `row` from column `from` on, if any.
std::optional<int> CellInRow(const OccupiedSlots& board, int row, int from) {
    for (int c = from; c < kBoardColumns; ++c)
        if (board[row * kBoardColumns + c]) return row * kBoardColumns + c;
    return std::nullopt;
}

Lit FirstCell(const OccupiedSlots& board) {
    for (int s = 0; s < kCells; ++s)
        if (board[s]) return LitCell(s);
    return {};
}

}  // namespace

Lit FirstRow(const OccupiedSlots& board) {
    for (int r = 0; r < kBoardRows; ++r)
        if (RowHoldsCell(board, r)) return LitRow(r);
    return {};
}

Lit ScanStep(Lit lit, const OccupiedSlots& board) {
    switch (lit.kind) {
        case Lit::Kind::Row:
            for (int k = 1; k <= kBoardRows; ++k) {
                const int r = (lit.index + k) % kBoardRows;
                if (RowHoldsCell(board, r)) return LitRow(r);
            }
            return {};
        case Lit::Kind::Cell: {
            const int row = lit.index / kBoardColumns;
            if (auto next = CellInRow(board, row, lit.index % kBoardColumns + 1)) return LitCell(*next);
            return RowHoldsCell(board, row) ? LitRow(row) : FirstRow(board);
        }
        case Lit::Kind::Button:
            return LitOn(static_cast<LitButton>((lit.index + 1) % kLitButtons));
        case Lit::Kind::Nothing:
            break;
    }
    return FirstRow(board);
}

ScanPress PressOn(Lit lit, const OccupiedSlots& board) {
    switch (lit.kind) {
        case Lit::Kind::Row:
            if (auto first = CellInRow(board, lit.index, 0)) return {LitCell(*first), std::nullopt};
            return {FirstRow(board), std::nullopt};
        case Lit::Kind::Cell:
        case Lit::Kind::Button:
            return {lit, lit};
        case Lit::Kind::Nothing:
            break;
    }
    return {lit, std::nullopt};
}

Lit ArrowMove(Lit lit, Direction toward, const OccupiedSlots& board) {
    if (lit.kind != Lit::Kind::Cell) return FirstCell(board).kind == Lit::Kind::Nothing ? lit : FirstCell(board);
    const int row = lit.index / kBoardColumns, column = lit.index % kBoardColumns;
    const bool across = toward == Direction::Left || toward == Direction::Right;
    const int sign = toward == Direction::Right || toward == Direction::Down ? 1 : -1;
    std::optional<int> best;
    int bestAlong = 0, bestAside = 0;
    for (int s = 0; s < kCells; ++s) {
        if (!board[s]) continue;
        const int dRow = s / kBoardColumns - row, dColumn = s % kBoardColumns - column;
        const int along = sign * (across ? dColumn : dRow);
        const int aside = std::abs(across ? dRow : dColumn);
        if (along <= 0) continue;
        if (!best || along < bestAlong || (along == bestAlong && aside < bestAside)) {
            best = s;
            bestAlong = along;
            bestAside = aside;
        }
    }
    return best ? LitCell(*best) : lit;
}

Lit TabMove(Lit lit, bool forward, const OccupiedSlots& board) {
    // The stops in order: the five buttons, then the board, which an empty board leaves out.
    // From nothing lit the first Tab reaches Start, the first Shift+Tab Fertig.
    constexpr int kBoardStop = kLitButtons;
    constexpr int kStops = kLitButtons + 1;
    const Lit firstCell = FirstCell(board);
    int stop = lit.kind == Lit::Kind::Button ? lit.index : kBoardStop;
    do {
        stop = (stop + (forward ? 1 : kStops - 1)) % kStops;
    } while (stop == kBoardStop && firstCell.kind == Lit::Kind::Nothing);
    return stop == kBoardStop ? firstCell : LitOn(static_cast<LitButton>(stop));
}
