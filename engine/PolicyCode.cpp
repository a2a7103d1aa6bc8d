// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PolicyCode.h"

#include "engine/SameText.h"

namespace pi {

namespace {

// The entry of a code, its probabilities read off its letters.
constexpr PolicyCode Code(std::string_view letters) {
    const std::size_t count = letters.size();
    // The weights share out a total of 1: "URD" has three letters, so pU, pR and pD each become
    // 1.0 / 3.0 while pL keeps its default 0.
    const double weight = count == 4 ? 0.25 : count == 3 ? 1.0 / 3.0 : count == 2 ? 0.5 : 1.0;
    MoveProbabilities p;
    double* const slots[] = {&p.pU, &p.pR, &p.pD, &p.pL};  // in the order of kMoveLetters
    // A letter's position in kMoveLetters is its index into slots, so a code may hold only letters
    // found there.
    for (const char letter : letters) {
        *slots[kMoveLetters.find(letter)] = weight;
    }
    return {letters, count, p};
}

}  // namespace

// ImprovePolicy indexes this array by the winner's number and holds views of the codes until it
// writes them, so the letters must outlive the call.
const std::array<PolicyCode, 15> kPolicyCodes = {
    Code(kMoveLetters), Code("URD"), Code("URL"), Code("UDL"), Code("RDL"),
    Code("UR"),         Code("UD"),  Code("UL"),  Code("RD"),  Code("RL"),
    Code("DL"),         Code("U"),   Code("R"),   Code("D"),   Code("L"),
};

std::optional<MoveProbabilities> LookUpPolicyCode(std::string_view text) {
    for (const PolicyCode& entry : kPolicyCodes) {
        if (SameText(text, entry.code)) {
            return entry.probabilities;
        }
    }
    return std::nullopt;
}

}  // namespace pi
