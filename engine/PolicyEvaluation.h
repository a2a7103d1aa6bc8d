// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Board.h"
#include "engine/NumberFormat.h"

namespace pi {

// The body of "Policy Evaluation": one synchronous sweep of iterative policy
// evaluation. Every cell whose mark is neither "T" nor "O" gets, from the
// values shown before the sweep,
//
//   s = (g*vU + rU)*pU;  s = s + (g*vR + rR)*pR;  s = s + (g*vD + rD)*pD;
//   new = s + (g*vL + rL)*pL
//
// each product and sum rounded on its own, every term computed even when its
// probability is 0: each cell by BackUpCell (engine/CellBackup.h), whose
// working is therefore what the sweep writes. Delta is set to "0" first and, cell by cell, to the
// change |old - new| whenever that is >= the number Delta shows. Afterwards
// every Vs text is written: "OSTACOLO" for an obstacle, the new value
// otherwise (0 for a terminal cell). Returns Delta < Teta.
//
// A Policy text that is no policy code takes no move: every probability is
// 0, so the cell's new value is 0.
//
// Throws CommandFailure when a text it needs does not convert or a result
// leaves the range of a real; a failure before the write-back leaves every Vs
// text as it was. Touches no button.
bool EvaluatePolicy(Board& board, const NumberFormat& format);

}  // namespace pi
