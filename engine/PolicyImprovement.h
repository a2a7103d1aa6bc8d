// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Board.h"
#include "engine/NumberFormat.h"

namespace pi {

// The body of "Policy Improvement": makes every free cell's policy greedy for
// the values shown. Each of the 15 policy codes is scored, in the order of
// kPolicyCodes, by the sum over its moves, in the order of its letters, of
// (g*v + r)*weight ((t1 + t2) + t3) + t4, each operation rounded on its own;
// a one-move code takes its term unweighted. The winner is the first code
// with the strictly greatest score; it is written into the cell's Policy
// text. Each cell is scored by ScoreCell (engine/CellScores.h). Returns true
// when every code written equals the text the cell held before.
//
// Throws CommandFailure when a text does not convert or a result leaves the
// range of a real; every cell is scored before the first code is written, so
// a failing pass writes nothing. Writes nothing but Policy texts of free
// cells, and touches no button.
bool ImprovePolicy(Board& board, const NumberFormat& format);

}  // namespace pi
