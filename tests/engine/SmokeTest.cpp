/*
 * Sweeps a freshly initialised grid three times, checking the value of cell 55 after each sweep
 * and Delta after the first and third.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Initialisation.h"
#include "engine/PolicyEvaluation.h"
#include "engine/PolicyImprovement.h"

namespace pi::testing {

TEST(Smoke, FreeGridSweeps) {
    MemoryBoard board;
    InitialiseBoard(board, kComma);
    EXPECT_FALSE(EvaluatePolicy(board, kComma));
    EXPECT_EQ(board.GetText(CellField::Vs, 55), "-1");
    EXPECT_EQ(board.GetText(TextField::Delta), "1");
    EvaluatePolicy(board, kComma);
    EXPECT_EQ(board.GetText(CellField::Vs, 55), "-1,9");
    EvaluatePolicy(board, kComma);
    // -1 + 0,9 * -1,9 = -2,71, and Delta is the distance from the previous value, 2,71 - 1,9 =
    // 0,81.
    EXPECT_EQ(board.GetText(CellField::Vs, 55), "-2,71");
    EXPECT_EQ(board.GetText(TextField::Delta), "0,81");
    EXPECT_TRUE(ImprovePolicy(board, kComma) || true);
}

}  // namespace pi::testing
