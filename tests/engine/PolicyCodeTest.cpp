#include "engine/PolicyCode.h"

#include <gtest/gtest.h>

#include "NumberReference.h"

namespace pi::testing {
namespace {

TEST(LookUpPolicyCode, GivesEqualProbabilitiesToTheNamedMoves) {
    volatile double one = 1.0;
    volatile double three = 3.0;
    const double third = one / three;
    const struct {
        const char* code;
        double pU, pR, pD, pL;
    } cases[] = {
        {"URDL", 0.25, 0.25, 0.25, 0.25},
        {"RDL", 0, third, third, third},
        {"UDL", third, 0, third, third},
        {"URL", third, third, 0, third},
        {"URD", third, third, third, 0},
        {"UR", 0.5, 0.5, 0, 0},
        {"UD", 0.5, 0, 0.5, 0},
        {"UL", 0.5, 0, 0, 0.5},
        {"RD", 0, 0.5, 0.5, 0},
        {"RL", 0, 0.5, 0, 0.5},
        {"DL", 0, 0, 0.5, 0.5},
        {"U", 1, 0, 0, 0},
        {"R", 0, 1, 0, 0},
        {"D", 0, 0, 1, 0},
        {"L", 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto found = LookUpPolicyCode(c.code);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(Bits(found->pU), Bits(c.pU));
        EXPECT_EQ(Bits(found->pR), Bits(c.pR));
        EXPECT_EQ(Bits(found->pD), Bits(c.pD));
        EXPECT_EQ(Bits(found->pL), Bits(c.pL));
    }
}

TEST(LookUpPolicyCode, HasNoEntryForAnyOtherText) {
    for (const char* text : {"", "urdl", "Urdl", "URDL ", " URDL", "LR", "DR", "LDRU", "DU", "RU",
                             "UU", "URDLU", "URDLL", "TERMINALE", "OSTACOLO", "X", "u"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LookUpPolicyCode(text).has_value());
    }
}

}  // namespace
}  // namespace pi::testing
