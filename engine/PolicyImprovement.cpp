// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PolicyImprovement.h"

#include <array>
#include <string_view>

#include "engine/BoardReader.h"
#include "engine/CellKind.h"
#include "engine/CheckedArithmetic.h"
#include "engine/MoveModel.h"
#include "engine/PolicyCode.h"
#include "engine/SameText.h"

namespace pi {

namespace {

double Score(const PolicyCode& candidate, const std::array<MoveOutcome, 4>& outcomes, double gamma,
             const CheckedArithmetic& math) {
    double score = 0.0;
    bool first = true;
    for (const Move move : kMoves) {
        const double weight = candidate.probabilities.Of(move);
        if (weight == 0.0) {
            continue;
        }
        const MoveOutcome& outcome = outcomes[IndexOf(move)];
        double term = math.Add(math.Multiply(gamma, outcome.successorValue), outcome.reward);
        if (candidate.moveCount > 1) {
            term = math.Multiply(term, weight);
        }
        score = first ? term : math.Add(score, term);
        first = false;
    }
    return score;
}

// The winning code for one cell's outcomes: an equal score never replaces
// the best, so the earlier code wins a tie.
std::string_view BestCode(const std::array<MoveOutcome, 4>& outcomes, double gamma, int cell) {
    const CheckedArithmetic math(cell);
    const PolicyCode* best = &kPolicyCodes.front();
    double bestScore = Score(*best, outcomes, gamma, math);
    for (std::size_t c = 1; c < kPolicyCodes.size(); ++c) {
        const double score = Score(kPolicyCodes[c], outcomes, gamma, math);
        if (score > bestScore) {
            bestScore = score;
            best = &kPolicyCodes[c];
        }
    }
    return best->code;
}

}  // namespace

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
        const auto outcomes = GatherMoveOutcomes(reader, cell);
        const double gamma = reader.Real(TextField::Gamma);
        winners[static_cast<std::size_t>(cell)] = BestCode(outcomes, gamma, cell);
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
