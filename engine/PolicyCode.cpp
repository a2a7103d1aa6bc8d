#include "engine/PolicyCode.h"

#include "engine/SameText.h"

namespace pi {

constexpr double kThird = kOneThird;

const std::array<PolicyCode, 15> kPolicyCodes = {{
    {"URDL", {0.25, 0.25, 0.25, 0.25}},
    {"RDL", {0, kThird, kThird, kThird}},
    {"UDL", {kThird, 0, kThird, kThird}},
    {"URL", {kThird, kThird, 0, kThird}},
    {"URD", {kThird, kThird, kThird, 0}},
    {"UR", {0.5, 0.5, 0, 0}},
    {"UD", {0.5, 0, 0.5, 0}},
    {"UL", {0.5, 0, 0, 0.5}},
    {"RD", {0, 0.5, 0.5, 0}},
    {"RL", {0, 0.5, 0, 0.5}},
    {"DL", {0, 0, 0.5, 0.5}},
    {"U", {1, 0, 0, 0}},
    {"R", {0, 1, 0, 0}},
    {"D", {0, 0, 1, 0}},
    {"L", {0, 0, 0, 1}},
}};

std::optional<MoveProbabilities> LookUpPolicyCode(std::string_view text) {
    for (const PolicyCode& entry : kPolicyCodes) {
        if (SameText(text, entry.code)) {
            return entry.probabilities;
        }
    }
    return std::nullopt;
}

}  // namespace pi
