// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PolicyImprovement.h"

#include <array>
#include <string_view>

#include "engine/BoardReader.h"
#include "engine/CellKind.h"
#include "engine/CellScores.h"
#include "engine/PolicyCode.h"
#include "engine/SameText.h"

namespace pi {

bool ImprovePolicy(Board& board, const NumberFormat& format) {
    // Every free cell is scored before any policy is written, so that a pass
    // that fails part of the way leaves every policy as it was: a retry then
    // compares against the policies actually evaluated.
    std::array<std::string_view, kCellCount> winners{};
    BoardReader reader(board, format);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (reader.Kind(cell) != CellKind::Free) {
            continue;
        }
        const CellScores scores = ScoreCell(reader, cell);
        if (scores.failure) {
            throw *scores.failure;
        }
        winners[static_cast<std::size_t>(cell)] = kPolicyCodes[*scores.winner].code;
    }

    bool stable = true;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (reader.Kind(cell) != CellKind::Free) {
            continue;
        }
        const std::string_view winner = winners[static_cast<std::size_t>(cell)];
        if (!SameText(winner, board.GetText(CellField::Policy, cell))) {
            stable = false;
        }
        board.SetText(CellField::Policy, cell, winner);
    }
    return stable;
}

}  // namespace pi
