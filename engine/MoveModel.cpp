// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MoveModel.h"

#include <optional>

#include "engine/CellKind.h"

namespace pi {

namespace {

// The cell a move leads to, or nothing when it would leave the grid. There is
// no wrap-around: Right from column 9 and Left from column 0 hit the border.
std::optional<int> Neighbour(int cell, Move move) {
    const int column = cell % kGridSide;
    switch (move) {
        case Move::Up:
            return cell >= kGridSide ? std::optional(cell - kGridSide) : std::nullopt;
        case Move::Right:
            return column != kGridSide - 1 ? std::optional(cell + 1) : std::nullopt;
        case Move::Down:
            return cell < kCellCount - kGridSide ? std::optional(cell + kGridSide) : std::nullopt;
        case Move::Left:
            return column != 0 ? std::optional(cell - 1) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::array<MoveOutcome, 4> GatherMoveOutcomes(BoardReader& reader, int cell) {
    std::array<MoveOutcome, 4> outcomes;
    GatherMoveOutcomesInto(reader, cell, outcomes);
    return outcomes;
}

void GatherMoveOutcomesInto(BoardReader& reader, int cell, std::array<MoveOutcome, 4>& outcomes) {
    // Where each move leads comes from the marks alone, which always read.
    // Each field is set, rather than the outcomes cleared first, which costs
    // the sweep more.
    std::array<CellKind, 4> neighbourKinds{};
    for (std::size_t m = 0; m < kMoves.size(); ++m) {
        MoveOutcome& outcome = outcomes[m];
        const std::optional<int> next = Neighbour(cell, kMoves[m]);
        // The border acts as an obstacle.
        neighbourKinds[m] = next ? reader.Kind(*next) : CellKind::Obstacle;
        outcome.lead = MoveLead::Neighbour;
        outcome.destination = next.value_or(cell);
        outcome.rewardBox = TextField::RinNull;
        outcome.reward = 0;
        outcome.successorValue = 0.0;
        outcome.known = false;
        if (neighbourKinds[m] == CellKind::Obstacle) {
            outcome.lead = next ? MoveLead::StaysAtObstacle : MoveLead::StaysAtBorder;
            outcome.destination = cell;
            outcome.rewardBox = TextField::RinNeg;
        } else if (neighbourKinds[m] == CellKind::Terminal) {
            outcome.rewardBox = TextField::RinPos;
        }
    }

    const Whole ordinary = reader.WholeNumber(TextField::RinNull);
    for (std::size_t m = 0; m < kMoves.size(); ++m) {
        MoveOutcome& outcome = outcomes[m];
        outcome.reward = ordinary;
        if (neighbourKinds[m] == CellKind::Obstacle) {
            outcome.reward = reader.WholeNumber(TextField::RinNeg);
        }
        outcome.successorValue = reader.CellValue(outcome.destination);
        outcome.known = neighbourKinds[m] != CellKind::Terminal;
    }

    for (std::size_t m = 0; m < kMoves.size(); ++m) {
        if (neighbourKinds[m] == CellKind::Terminal) {
            outcomes[m].reward = reader.WholeNumber(TextField::RinPos);
            outcomes[m].known = true;
        }
    }
}

}  // namespace pi
