#pragma once

#include <array>
#include <optional>

#include "engine/BoardReader.h"
#include "engine/NumberText.h"

namespace pi {

// The four moves, in the canonical order of every policy code, every list of
// outcomes and every sum of terms.
enum class Move { Up, Right, Down, Left };
inline constexpr std::array<Move, 4> kMoves = {Move::Up, Move::Right, Move::Down, Move::Left};

// The cell a move leads to, or nothing when it would leave the grid. There is
// no wrap-around: Right from column 9 and Left from column 0 hit the border.
std::optional<int> Neighbour(int cell, Move move);

struct MoveOutcome {
    Whole reward = 0;
    double successorValue = 0.0;
};

// One outcome per move, Up, Right, Down, Left, for a cell whose mark is
// neither "T" nor "O":
//
//   neighbour          reward    successorValue
//   outside the grid   RinNeg    Vs(cell), the agent stays
//   mark "O"           RinNeg    Vs(cell); the obstacle's Vs is not read
//   mark "T"           RinPos    Vs(neighbour)
//   any other mark     RinNull   Vs(neighbour)
//
// Converts only the texts this path needs, in that order: RinNull, then per
// move RinNeg and Vs(cell) or Vs(neighbour), then RinPos.
std::array<MoveOutcome, 4> GatherMoveOutcomes(BoardReader& reader, int cell);

}  // namespace pi
