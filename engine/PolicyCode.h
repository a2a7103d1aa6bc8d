#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace pi {

// One third as the double nearest to 1/3; weights are multiplied, never divided.
inline constexpr double kOneThird = 1.0 / 3.0;

// The probability with which a policy takes each move.
struct MoveProbabilities {
    double pU = 0.0;
    double pR = 0.0;
    double pD = 0.0;
    double pL = 0.0;
    bool operator==(const MoveProbabilities&) const = default;
};

// A policy code names a non-empty set of moves by their letters in the order
// U, R, D, L; the policy picks among them with equal probability.
struct PolicyCode {
    std::string_view code;
    MoveProbabilities probabilities;
};

// The 15 codes.
extern const std::array<PolicyCode, 15> kPolicyCodes;

// The probabilities of the code that equals `text` exactly: "URDL" gives 0.25
// four times, "RDL" gives 0 and one third three times; "urdl", "URDL ", "LR",
// "" and "TERMINALE" give nothing.
std::optional<MoveProbabilities> LookUpPolicyCode(std::string_view text);

}  // namespace pi
