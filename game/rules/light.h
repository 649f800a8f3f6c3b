#pragma once
// What the keyboard or a switch has lit, and how it moves: rows, cells and the buttons
// between games for the scan; cells and the Tab stops for the keyboard. Plain values, with
// the board given as the slots that hold a cell (found cells leave the easy level's board).
#include <array>
#include <cstdint>
#include <optional>

#include "game/rules/grid.h"

using OccupiedSlots = std::array<bool, kCells>;

// The buttons in the order the keyboard's Tab and the scan between games reach them.
enum class LitButton : std::uint8_t { Start, Easy, Medium, Hard, Done };
constexpr int kLitButtons = 5;

struct Lit {
    enum class Kind : std::uint8_t { Nothing, Row, Cell, Button };
    Kind kind = Kind::Nothing;
    std::uint8_t index = 0;  // row 0 to 3, slot 0 to 15, or a LitButton

    bool operator==(const Lit&) const = default;
};

constexpr Lit LitRow(int row) { return {Lit::Kind::Row, static_cast<std::uint8_t>(row)}; }
constexpr Lit LitCell(int slot) { return {Lit::Kind::Cell, static_cast<std::uint8_t>(slot)}; }
constexpr Lit LitOn(LitButton b) { return {Lit::Kind::Button, static_cast<std::uint8_t>(b)}; }

// The scan's first light on the board: the first row that holds a cell.
Lit FirstRow(const OccupiedSlots& board);
// One step of the scan: the next row (after the last, the first again); the next cell of
// the lit row (past its end, back to the rows, on that row); the next button (round again).
// Empty rows and slots are passed over.
Lit ScanStep(Lit lit, const OccupiedSlots& board);

// A press of the switch that chooses: on a row its first cell lights and nothing is chosen
// yet; on a cell or a button that is the choice.
struct ScanPress {
    Lit next;
    std::optional<Lit> chosen;
};
ScanPress PressOn(Lit lit, const OccupiedSlots& board);

enum class Direction { Left, Right, Up, Down };
// An arrow key: from a cell to the nearest cell that way (the nearest along the arrow,
// then the nearest across it), staying put where none is; from anything else onto the
// board's first cell.
Lit ArrowMove(Lit lit, Direction toward, const OccupiedSlots& board);
// Tab (forward) or Shift+Tab: Start, the three levels, Fertig, the board, and round again.
Lit TabMove(Lit lit, bool forward, const OccupiedSlots& board);
