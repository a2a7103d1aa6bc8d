// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PolicyCode.h"

#include <gtest/gtest.h>

#include <vector>

#include "EngineTestSupport.h"
#include "NumberReference.h"

namespace pi::testing {
namespace {

// Compares bit patterns rather than values, so a probability that is off by one last bit fails,
// and 0 and -0 count as different. Each field has its own EXPECT, so one run reports every move
// that differs.
void ExpectSameBits(const MoveProbabilities& found, const MoveProbabilities& expected) {
    EXPECT_EQ(Bits(found.pU), Bits(expected.pU));
    EXPECT_EQ(Bits(found.pR), Bits(expected.pR));
    EXPECT_EQ(Bits(found.pD), Bits(expected.pD));
    EXPECT_EQ(Bits(found.pL), Bits(expected.pL));
}

TEST(LookUpPolicyCode, GivesEqualProbabilitiesToTheNamedMoves) {
    for (const DerivedCode& code : DerivedPolicyCodes()) {
        SCOPED_TRACE(code.letters);
        const auto found = LookUpPolicyCode(code.letters);
        // Ends the test here if the code is missing, since the next line dereferences the
        // optional.
        ASSERT_TRUE(found.has_value());
        ExpectSameBits(*found, code.probabilities);
    }
}

// The order decides the improvement's ties.
TEST(PolicyCodes, ListsEveryCodeOnceWithMoreMovesFirstThenInLetterOrder) {
    const std::vector<DerivedCode>& derived = DerivedPolicyCodes();
    // Must hold before the loop, which indexes kPolicyCodes with positions taken from the derived
    // list.
    ASSERT_EQ(kPolicyCodes.size(), derived.size());
    for (std::size_t k = 0; k < derived.size(); ++k) {
        SCOPED_TRACE(derived[k].letters);
        EXPECT_EQ(kPolicyCodes[k].code, derived[k].letters);
        EXPECT_EQ(kPolicyCodes[k].moveCount, derived[k].moves.size());
        ExpectSameBits(kPolicyCodes[k].probabilities, derived[k].probabilities);
    }
}

TEST(LookUpPolicyCode, HasNoEntryForAnyOtherText) {
    // Near misses: lower or mixed case, padding, letters out of order (\"LDRU\"), repeated
    // letters, and words that the board itself shows in cells, such as \"TERMINALE\".
    for (const char* text : {"", "urdl", "Urdl", "URDL ", " URDL", "LR", "DR", "LDRU", "DU", "RU",
                             "UU", "URDLU", "URDLL", "TERMINALE", "OSTACOLO", "X", "u"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LookUpPolicyCode(text).has_value());
    }
}

}  // namespace
}  // namespace pi::testing
