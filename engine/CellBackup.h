// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include "engine/Board.h"
#include "engine/BoardReader.h"
#include "engine/CellKind.h"
#include "engine/CommandFailure.h"
#include "engine/MoveModel.h"
#include "engine/NumberFormat.h"

namespace pi {

// One move's share of a cell's new value in the sweep, beside its outcome.
struct BackupTerm {
    // The probability the cell's policy gives the move; 0 when the Policy
    // text is no code.
    double probability = 0.0;
    // (g*v + r)*p, and the sum of the terms up to and with this one.
    std::optional<double> term;
    std::optional<double> sum;
};

// The whole working of one cell in the next sweep, from the values shown:
// every term in the order U, R, D, L, the new value and its change from the
// old. A cell that is not free is not computed: only its kind is set. When a
// text the cell needs does not convert or a result leaves the range of a
// real, `failure` is what the sweep throws there, and the working holds what
// was known up to that point.
struct CellBackup {
    int cell = 0;
    CellKind kind = CellKind::Free;
    std::array<MoveOutcome, 4> outcomes{};
    std::array<BackupTerm, 4> moves{};
    std::optional<double> gamma;
    std::optional<double> newValue;
    // |old - new|, which the sweep compares with Delta.
    std::optional<double> change;
    std::optional<CommandFailure> failure;
};

// The sweep's arithmetic for one cell, with the texts read through `reader`
// in the order the sweep reads them. "Policy Evaluation" computes every cell
// by it.
CellBackup BackUpCell(const Board& board, BoardReader& reader, int cell);

// The same from the board's texts as they are now.
CellBackup BackUpCell(const Board& board, const NumberFormat& format, int cell);

}  // namespace pi
