#include "engine/PolicyImprovement.h"

#include <string>

#include "engine/BoardReader.h"
#include "engine/CellKind.h"
#include "engine/CheckedArithmetic.h"
#include "engine/PolicyCode.h"
#include "engine/SameText.h"

namespace pi {

namespace {

constexpr Move U = Move::Up;
constexpr Move R = Move::Right;
constexpr Move D = Move::Down;
constexpr Move L = Move::Left;
constexpr double kHalf = 0.5;
constexpr double kQuarter = 0.25;
constexpr double kUnweighted = 1.0;

double Score(const ImprovementCandidate& candidate, const std::array<MoveOutcome, 4>& outcomes,
             double gamma, const CheckedArithmetic& math) {
    double score = 0.0;
    for (int k = 0; k < candidate.moveCount; ++k) {
        const MoveOutcome& outcome =
            outcomes[static_cast<std::size_t>(candidate.moves[static_cast<std::size_t>(k)])];
        double term = math.Add(math.Multiply(gamma, outcome.successorValue), outcome.reward);
        if (candidate.moveCount > 1) {
            term = math.Multiply(term, candidate.weight);
        }
        score = k == 0 ? term : math.Add(score, term);
    }
    return score;
}

}  // namespace

const std::array<ImprovementCandidate, 15> kImprovementCandidates = {{
    {"URDL", {U, R, D, L}, 4, kQuarter},
    {"URD", {U, R, D}, 3, kOneThird},
    {"URL", {U, R, L}, 3, kOneThird},
    {"UDL", {U, D, L}, 3, kOneThird},
    {"RDL", {R, D, L}, 3, kOneThird},
    {"UR", {U, R}, 2, kHalf},
    {"UD", {U, D}, 2, kHalf},
    {"UL", {U, L}, 2, kHalf},
    {"RD", {R, D}, 2, kHalf},
    {"RL", {R, L}, 2, kHalf},
    {"DL", {D, L}, 2, kHalf},
    {"U", {U}, 1, kUnweighted},
    {"R", {R}, 1, kUnweighted},
    {"D", {D}, 1, kUnweighted},
    {"L", {L}, 1, kUnweighted},
}};

const ImprovementCandidate& BestCandidate(const std::array<MoveOutcome, 4>& outcomes, double gamma,
                                          int cell) {
    const CheckedArithmetic math(cell);
    const ImprovementCandidate* best = &kImprovementCandidates.front();
    double bestScore = Score(*best, outcomes, gamma, math);
    for (std::size_t c = 1; c < kImprovementCandidates.size(); ++c) {
        const double score = Score(kImprovementCandidates[c], outcomes, gamma, math);
        if (score > bestScore) {
            bestScore = score;
            best = &kImprovementCandidates[c];
        }
    }
    return *best;
}

bool ImprovePolicy(Board& board, const NumberFormat& format) {
    bool stable = true;
    BoardReader reader(board, format);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (reader.Kind(cell) != CellKind::Free) {
            continue;
        }
        const auto outcomes = GatherMoveOutcomes(reader, cell);
        const double gamma = reader.Real(TextField::Gamma);
        const std::string_view winner = BestCandidate(outcomes, gamma, cell).code;
        if (!SameText(winner, board.GetText(CellField::Policy, cell))) {
            stable = false;
        }
        board.SetText(CellField::Policy, cell, winner);
    }
    return stable;
}

}  // namespace pi
