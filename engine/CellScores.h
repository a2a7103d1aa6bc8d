// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/Board.h"
#include "engine/BoardReader.h"
#include "engine/CellKind.h"
#include "engine/CommandFailure.h"
#include "engine/MoveModel.h"
#include "engine/NumberFormat.h"
#include "engine/PolicyCode.h"

namespace pi {

// The whole working of one cell in the next improvement, from the values
// shown: the plain term g*v + r of each move, U, R, D, L, the score of each
// policy code in the order of kPolicyCodes and the winner, the first code
// with the strictly greatest score. A cell that is not free is not computed:
// only its kind is set. When a text the cell needs does not convert or a
// result leaves the range of a real, `failure` is what the improvement
// throws there, and the working holds what was known up to that point.
struct CellScores {
    int cell = 0;
    CellKind kind = CellKind::Free;
    std::array<MoveOutcome, 4> outcomes{};
    std::optional<double> gamma;
    std::array<std::optional<double>, 4> plainTerms{};
    std::array<std::optional<double>, kPolicyCodes.size()> scores{};
    // The winner's index in kPolicyCodes.
    std::optional<std::size_t> winner;
    std::optional<CommandFailure> failure;
};

// The improvement's arithmetic for one cell, with the texts read through
// `reader` in the order the improvement reads them. "Policy Improvement"
// scores every cell by it.
CellScores ScoreCell(BoardReader& reader, int cell);

// The same from the board's texts as they are now.
CellScores ScoreCell(const Board& board, const NumberFormat& format, int cell);

}  // namespace pi
