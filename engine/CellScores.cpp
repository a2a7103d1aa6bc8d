// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CellScores.h"

#include "engine/CheckedArithmetic.h"

namespace pi {

namespace {

// A code's score: over its moves, in the order of its letters, the plain
// terms weighted by its probability, ((t1 + t2) + t3) + t4, each operation
// rounded on its own; a one-move code takes its term unweighted.
double CodeScore(const PolicyCode& candidate, const std::array<double, 4>& plainTerms,
                 const CheckedArithmetic& math) {
    double score = 0.0;
    bool first = true;
    for (const Move move : kMoves) {
        const double weight = candidate.probabilities.Of(move);
        if (weight == 0.0) {
            continue;
        }
        double term = plainTerms[IndexOf(move)];
        if (candidate.moveCount > 1) {
            term = math.Multiply(term, weight);
        }
        score = first ? term : math.Add(score, term);
        first = false;
    }
    return score;
}

}  // namespace

CellScores ScoreCell(BoardReader& reader, int cell) {
    CellScores scores;
    scores.cell = cell;
    scores.kind = reader.Kind(cell);
    if (scores.kind != CellKind::Free) {
        return scores;
    }
    try {
        GatherMoveOutcomesInto(reader, cell, scores.outcomes);
        const double gamma = reader.Real(TextField::Gamma);
        scores.gamma = gamma;

        const CheckedArithmetic math(cell);
        std::array<double, 4> plain{};
        for (std::size_t m = 0; m < kMoves.size(); ++m) {
            const MoveOutcome& outcome = scores.outcomes[m];
            plain[m] = math.Add(math.Multiply(gamma, outcome.successorValue), outcome.reward);
            scores.plainTerms[m] = plain[m];
        }
        // An equal score never replaces the best, so the earlier code wins a
        // tie.
        std::size_t best = 0;
        for (std::size_t c = 0; c < kPolicyCodes.size(); ++c) {
            const double score = CodeScore(kPolicyCodes[c], plain, math);
            scores.scores[c] = score;
            if (c == 0 || score > *scores.scores[best]) {
                best = c;
            }
        }
        scores.winner = best;
    } catch (const CommandFailure& failure) {
        scores.failure = failure;
    }
    return scores;
}

CellScores ScoreCell(const Board& board, const NumberFormat& format, int cell) {
    BoardReader reader(board, format);
    return ScoreCell(reader, cell);
}

}  // namespace pi
