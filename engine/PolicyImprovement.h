#pragma once

#include <array>
#include <string_view>

#include "engine/Board.h"
#include "engine/MoveModel.h"
#include "engine/NumberFormat.h"

namespace pi {

// A set of moves the improvement can choose, with the weight of each term.
struct ImprovementCandidate {
    std::string_view code;
    std::array<Move, 4> moves;  // the first `moveCount` are used, in summation order
    int moveCount;
    double weight;  // 0.25, one third or 0.5; a one-move set is not weighted
};

// The 15 candidates in scoring order: by size, then by letter order. The
// order decides ties.
extern const std::array<ImprovementCandidate, 15> kImprovementCandidates;

// The body of "Policy Improvement": makes every free cell's policy greedy for
// the values shown. A candidate's score is the sum, in summation order, of
// (g*v + r)*weight over its moves ((t1 + t2) + t3) + t4, each operation rounded
// on its own. The winner is the first candidate with the strictly greatest
// score; its code is written into the cell's Policy text. Returns true when
// every code written equals the text the cell held before.
//
// Throws CommandFailure when a text does not convert or a result leaves the
// range of a real; cells before the failing one keep their new codes. Writes
// nothing but Policy texts of free cells, and touches no button.
bool ImprovePolicy(Board& board, const NumberFormat& format);

// The winning candidate for one cell's outcomes and discount factor.
const ImprovementCandidate& BestCandidate(const std::array<MoveOutcome, 4>& outcomes, double gamma,
                                          int cell);

}  // namespace pi
