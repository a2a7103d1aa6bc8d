// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "engine/BoardReader.h"
#include "engine/Move.h"
#include "engine/NumberText.h"

namespace pi {

// Where a move takes the agent.
enum class MoveLead {
    Neighbour,        // to the neighbouring cell
    StaysAtBorder,    // nowhere: the move would leave the grid
    StaysAtObstacle,  // nowhere: the neighbour is an obstacle
};

struct MoveOutcome {
    MoveLead lead = MoveLead::Neighbour;
    // The cell the agent is in after the move: the neighbour, or the cell
    // itself when it stays.
    int destination = 0;
    // The box the reward is read from: RinNull, RinNeg or RinPos.
    TextField rewardBox = TextField::RinNull;
    Whole reward = 0;
    double successorValue = 0.0;
    // Whether the reward and the successor value are read; false for the
    // moves a failing conversion stopped before.
    bool known = false;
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

// The same, filling `outcomes` as it goes, so that when a conversion throws
// the moves read so far are marked known.
void GatherMoveOutcomesInto(BoardReader& reader, int cell, std::array<MoveOutcome, 4>& outcomes);

}  // namespace pi
