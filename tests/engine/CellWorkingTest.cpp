// SPDX-License-Identifier: GPL-3.0-or-later
// A cell's working, the sweep's (BackUpCell) and the improvement's
// (ScoreCell): what it holds when a text stops it part of the way, and that
// it is what the commands write.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/CellBackup.h"
#include "engine/CellScores.h"
#include "engine/NumberText.h"
#include "engine/PolicyEvaluation.h"
#include "engine/PolicyImprovement.h"
#include "tests/engine/EngineTestSupport.h"

namespace pi::testing {
namespace {

// The top left corner: cell 0 free, the border above and to its left, a
// terminal cell to its right and an obstacle below; its policy takes U and
// R. Cell 55 in the middle has four free neighbours. Every other value is 1.
MemoryBoard Corner() {
    MemoryBoard board = BoardWithMarks({{1, "T"}, {10, "O"}});
    board.SetText(TextField::Gamma, "0,5");
    board.SetText(TextField::RinNull, "-1");
    board.SetText(TextField::RinNeg, "-2");
    board.SetText(TextField::RinPos, "10");
    for (int cell = 0; cell < kCellCount; ++cell) {
        board.SetText(CellField::Vs, cell, "1");
    }
    board.SetText(CellField::Vs, 0, "2");
    board.SetText(CellField::Vs, 1, "0");
    board.SetText(CellField::Policy, 0, "UR");
    return board;
}

struct PartialRow {
    const char* name;
    int cell;
    std::vector<std::pair<Box, const char*>> texts;
    std::array<bool, 4> known;  // per move U, R, D, L: its reward and value read
    int terms;                  // the sweep's terms computed, from U on
    bool newValue;
    std::optional<Box> failedAt;  // nothing when the working is whole
    FailureReason reason;
};

const PartialRow kPartialRows[] = {
    {"whole", 0, {}, {true, true, true, true}, 4, true, std::nullopt, FailureReason::NotANumber},
    {"RinNull, read first",
     0,
     {{TextField::RinNull, "x"}},
     {false, false, false, false},
     0,
     false,
     TextField::RinNull,
     FailureReason::NotANumber},
    {"the cell's value, read at the border",
     0,
     {{CellBox{CellField::Vs, 0}, "x"}},
     {false, false, false, false},
     0,
     false,
     CellBox{CellField::Vs, 0},
     FailureReason::NotANumber},
    {"RinPos, read after every other move",
     0,
     {{TextField::RinPos, "99999"}},
     {true, false, true, true},
     0,
     false,
     TextField::RinPos,
     FailureReason::BeyondWholeRange},
    {"Gamma, read after the moves",
     0,
     {{TextField::Gamma, ""}},
     {true, true, true, true},
     0,
     false,
     TextField::Gamma,
     FailureReason::NotANumber},
    {"an overflow in the second term",
     0,
     {{TextField::Gamma, "2"}, {CellBox{CellField::Vs, 1}, "1E308"}},
     {true, true, true, true},
     1,
     false,
     CellBox{CellField::Vs, 0},
     FailureReason::ResultBeyondRange},
    {"the old value, read after the new one",
     55,
     {{CellBox{CellField::Vs, 55}, "x"}},
     {true, true, true, true},
     4,
     true,
     CellBox{CellField::Vs, 55},
     FailureReason::NotANumber},
};

class KeepsWhatWasKnown : public ::testing::TestWithParam<PartialRow> {};

TEST_P(KeepsWhatWasKnown, WhenTheSweepStops) {
    const PartialRow& row = GetParam();
    MemoryBoard board = Corner();
    for (const auto& [box, text] : row.texts) {
        if (const auto* field = std::get_if<TextField>(&box)) {
            board.SetText(*field, text);
        } else {
            board.SetText(std::get<CellBox>(box).field, std::get<CellBox>(box).cell, text);
        }
    }
    const CellBackup backup = BackUpCell(board, kComma, row.cell);
    for (std::size_t m = 0; m < 4; ++m) {
        EXPECT_EQ(backup.outcomes[m].known, row.known[m]) << "move " << m;
        EXPECT_EQ(backup.moves[m].term.has_value(), static_cast<int>(m) < row.terms)
            << "move " << m;
    }
    EXPECT_EQ(backup.newValue.has_value(), row.newValue);
    ASSERT_EQ(backup.failure.has_value(), row.failedAt.has_value());
    if (row.failedAt) {
        EXPECT_EQ(backup.failure->box(), *row.failedAt);
        EXPECT_EQ(backup.failure->reason(), row.reason);
    }
    if (row.failedAt && row.cell == 0) {
        // The sweep, which starts at cell 0, stops at the same box for the
        // same reason.
        try {
            EvaluatePolicy(board, kComma);
            ADD_FAILURE() << "the sweep did not stop";
        } catch (const CommandFailure& failure) {
            EXPECT_EQ(failure.box(), *row.failedAt);
            EXPECT_EQ(failure.reason(), row.reason);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CellBackup, KeepsWhatWasKnown, ::testing::ValuesIn(kPartialRows),
                         [](const auto& row) {
                             std::string name;
                             for (const char c : std::string(row.param.name)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(CellBackup, NamesWhereEachMoveLeadsAndItsRewardBox) {
    const CellBackup backup = BackUpCell(Corner(), kComma, 0);
    const std::array<MoveLead, 4> leads = {MoveLead::StaysAtBorder, MoveLead::Neighbour,
                                           MoveLead::StaysAtObstacle, MoveLead::StaysAtBorder};
    const std::array<int, 4> destinations = {0, 1, 0, 0};
    const std::array<TextField, 4> rewards = {TextField::RinNeg, TextField::RinPos,
                                              TextField::RinNeg, TextField::RinNeg};
    for (std::size_t m = 0; m < 4; ++m) {
        EXPECT_EQ(backup.outcomes[m].lead, leads[m]) << "move " << m;
        EXPECT_EQ(backup.outcomes[m].destination, destinations[m]) << "move " << m;
        EXPECT_EQ(backup.outcomes[m].rewardBox, rewards[m]) << "move " << m;
    }
    // (0,5*2 - 2)*0,5 = -0,5, then + (0,5*0 + 10)*0,5 = 4,5, and two terms 0.
    ASSERT_TRUE(backup.newValue);
    EXPECT_EQ(*backup.moves[0].sum, -0.5);
    EXPECT_EQ(*backup.moves[1].sum, 4.5);
    EXPECT_EQ(*backup.newValue, 4.5);
    EXPECT_EQ(*backup.change, 2.5);

    MemoryBoard board = Corner();
    EvaluatePolicy(board, kComma);
    EXPECT_EQ(board.GetText(CellField::Vs, 0), RealToText(*backup.newValue, kComma));
}

TEST(CellBackup, ComputesNothingForAnObstacleOrATerminalCell) {
    const MemoryBoard board = Corner();
    for (const auto& [cell, kind] : {std::pair{10, CellKind::Obstacle}, {1, CellKind::Terminal}}) {
        const CellBackup backup = BackUpCell(board, kComma, cell);
        EXPECT_EQ(backup.kind, kind);
        EXPECT_FALSE(backup.newValue || backup.failure || backup.gamma);
        const CellScores scores = ScoreCell(board, kComma, cell);
        EXPECT_EQ(scores.kind, kind);
        EXPECT_FALSE(scores.winner || scores.failure || scores.gamma);
    }
}

TEST(CellScores, GivesEveryCodesScoreAndTheFirstGreatestAsWinner) {
    MemoryBoard board = Corner();
    // Plain terms: U -1, R 10, D -1, L -1.
    const CellScores scores = ScoreCell(board, kComma, 0);
    EXPECT_EQ(scores.plainTerms, (std::array<std::optional<double>, 4>{-1.0, 10.0, -1.0, -1.0}));
    ASSERT_TRUE(scores.winner);
    EXPECT_EQ(kPolicyCodes[*scores.winner].code, "R");
    EXPECT_EQ(*scores.scores[0], 1.75);  // URDL

    // With the terminal's reward -1 every plain term is -1 and every code
    // scores -1: the first code wins the tie.
    board.SetText(TextField::RinPos, "-1");
    const CellScores tied = ScoreCell(board, kComma, 0);
    ASSERT_TRUE(tied.winner);
    EXPECT_EQ(kPolicyCodes[*tied.winner].code, "URDL");
    ImprovePolicy(board, kComma);
    EXPECT_EQ(board.GetText(CellField::Policy, 0), "URDL");
}

}  // namespace
}  // namespace pi::testing
