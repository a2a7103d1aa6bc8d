// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/Move.h"

namespace pi {

// The probability with which a policy takes each move.
struct MoveProbabilities {
    double pU = 0.0;
    double pR = 0.0;
    double pD = 0.0;
    double pL = 0.0;

    constexpr double Of(Move move) const {
        switch (move) {
            case Move::Up:
                return pU;
            case Move::Right:
                return pR;
            case Move::Down:
                return pD;
            case Move::Left:
                return pL;
        }
        return 0.0;
    }
    bool operator==(const MoveProbabilities&) const = default;
};

// A policy code names a non-empty set of moves by their letters in the order
// U, R, D, L; the policy picks among them with equal probability: 0.25, one
// third (the double nearest to 1/3), 0.5 or 1, and exactly 0 for every move
// the code does not name.
struct PolicyCode {
    std::string_view code;
    std::size_t moveCount;
    MoveProbabilities probabilities;
};

// The 15 codes in the order the improvement scores them, which decides its
// ties: the larger sets first, and sets of one size by their letters in the
// order U, R, D, L ("URD" before "URL" before "UDL"). Codes are distinct, so a
// look-up finds the same entry in any order.
extern const std::array<PolicyCode, 15> kPolicyCodes;

// The probabilities of the code that equals `text` exactly: "URDL" gives 0.25
// four times, "RDL" gives 0 and one third three times; "urdl", "URDL ", "LR",
// "" and "TERMINALE" give nothing.
std::optional<MoveProbabilities> LookUpPolicyCode(std::string_view text);

}  // namespace pi
