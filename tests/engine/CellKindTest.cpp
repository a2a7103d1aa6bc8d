// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CellKind.h"

#include <gtest/gtest.h>

#include "engine/SameText.h"

namespace pi::testing {
namespace {

// Checks with tables of literal texts that CellKindOf and SameText match a text exactly: case,
// blanks, length and order all count. A mark that is nearly right, such as "o", the digit "0" or
// "O " with a blank, gives a Free cell, not an error.
TEST(CellKindOf, OnlyTheSingleCapitalLettersOAndTMarkACell) {
    const struct {
        const char* mark;
        CellKind expected;
    } cases[] = {
        {"O", CellKind::Obstacle},     {"T", CellKind::Terminal}, {"", CellKind::Free},
        {"o", CellKind::Free},         {"t", CellKind::Free},     {"0", CellKind::Free},
        {" O", CellKind::Free},        {"O ", CellKind::Free},    {" T", CellKind::Free},
        {"T\t", CellKind::Free},       {"OO", CellKind::Free},    {"TT", CellKind::Free},
        {"OT", CellKind::Free},        {"X", CellKind::Free},     {"OSTACOLO", CellKind::Free},
        {"TERMINALE", CellKind::Free},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        EXPECT_EQ(CellKindOf(c.mark), c.expected);
    }
}

// The pair "URD" and "URDL" would pass as equal if the comparison stopped at the end of the
// shorter text.
TEST(SameText, ComparesWholeTextsExactly) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"URDL", "URDL", true},   {"", "", true},           {"URDL", "urdl", false},
        {"URDL", "URDL ", false}, {" URDL", "URDL", false}, {"RD", "DR", false},
        {"URD", "URDL", false},   {"", " ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + "|" + c.b);
        EXPECT_EQ(SameText(c.a, c.b), c.same);
        // Asked again with the texts swapped, since the answer must not depend on which one comes
        // first.
        EXPECT_EQ(SameText(c.b, c.a), c.same);
    }
}

}  // namespace
}  // namespace pi::testing
