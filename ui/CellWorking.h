// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/Board.h"
#include "engine/NumberFormat.h"

namespace pi {

// How the next sweep computes the cell's value from the texts shown now: per
// move, U, R, D, L, where it leads, its reward and that reward's box, the
// successor's value, the probability, the term (g*v + r)*p and the running
// sum; then the new value. A text that stops the sweep at the cell ends the
// working with the failure's report. Numbers in the user's format, the
// user's texts quoted as the reports quote them; translated, UTF-8, one line
// per line. For an obstacle or a terminal cell one line saying it is not
// computed.
std::string SweepWorkingText(const Board& board, const NumberFormat& format, int cell);

// How the next improvement scores the cell: per move its plain term g*v + r,
// then the score of each policy code in the order they are scored and the
// code that wins. As SweepWorkingText otherwise.
std::string ImprovementScoresText(const Board& board, const NumberFormat& format, int cell);

}  // namespace pi
