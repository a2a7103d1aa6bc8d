// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "engine/BoardReader.h"
#include "engine/Move.h"
#include "engine/NumberText.h"

namespace pi {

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
