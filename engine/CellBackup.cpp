// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CellBackup.h"

#include <cmath>

#include "engine/CheckedArithmetic.h"
#include "engine/PolicyCode.h"

namespace pi {

CellBackup BackUpCell(const Board& board, BoardReader& reader, int cell) {
    CellBackup backup;
    backup.cell = cell;
    backup.kind = reader.Kind(cell);
    if (backup.kind != CellKind::Free) {
        return backup;
    }
    // A Policy text that is no code is no move: every probability 0.
    const MoveProbabilities p =
        LookUpPolicyCode(board.GetText(CellField::Policy, cell)).value_or(MoveProbabilities{});
    for (std::size_t m = 0; m < kMoves.size(); ++m) {
        backup.moves[m].probability = p.Of(kMoves[m]);
    }
    try {
        GatherMoveOutcomesInto(reader, cell, backup.outcomes);
        const double g = reader.Real(TextField::Gamma);
        backup.gamma = g;

        // s = (g*vU + rU)*pU, then s + (g*v + r)*p for R, D and L, each
        // operation rounded on its own.
        const CheckedArithmetic math(cell);
        // Computed in locals and only then kept: a kept number is never read
        // back, which the sweep pays for.
        double s = 0.0;
        for (std::size_t m = 0; m < kMoves.size(); ++m) {
            BackupTerm& move = backup.moves[m];
            const MoveOutcome& outcome = backup.outcomes[m];
            const double plain = math.Add(math.Multiply(g, outcome.successorValue), outcome.reward);
            const double term = math.Multiply(plain, move.probability);
            s = m == 0 ? term : math.Add(s, term);
            move.term = term;
            move.sum = s;
        }
        backup.newValue = s;
        backup.change = std::fabs(math.Subtract(reader.CellValue(cell), s));
    } catch (const CommandFailure& failure) {
        backup.failure = failure;
    }
    return backup;
}

CellBackup BackUpCell(const Board& board, const NumberFormat& format, int cell) {
    BoardReader reader(board, format);
    return BackUpCell(board, reader, cell);
}

}  // namespace pi
