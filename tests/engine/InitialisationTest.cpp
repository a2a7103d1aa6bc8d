// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Initialisation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace pi::testing {
namespace {

// Runs InitialiseBoard on in-memory boards and compares the texts it leaves in Vs and Policy with
// what the Griglia marks and the Init text call for. A test sets up marks and Init, makes the
// call, then reads the board back. Where order matters, a RecordingBoard logs the names of the
// boxes read and written; where unchanged content matters, two Snapshots are compared. The first
// test sets nothing, so it relies on a new MemoryBoard holding "0" in Init and no marks.
TEST(InitialiseBoard, GivesAnEmptyGridTheInitialValueAndAllFourMoves) {
    MemoryBoard board;
    InitialiseBoard(board, kComma);
    for (int cell = 0; cell < kCellCount; ++cell) {
        EXPECT_EQ(board.GetText(CellField::Vs, cell), "0") << cell;
        EXPECT_EQ(board.GetText(CellField::Policy, cell), "URDL") << cell;
    }
}

TEST(InitialiseBoard, SetsEachCellByItsMark) {
    // A mark counts only as exactly "O" or "T". Lower case, an added space, a doubled letter or
    // the digit 0 leaves an ordinary cell, which takes the Init value and "URDL".
    const struct {
        const char* mark;
        const char* vs;
        const char* policy;
    } cases[] = {
        {"O", "OSTACOLO", "OSTACOLO"}, {"T", "-2,5", "TERMINALE"}, {"", "-2,5", "URDL"},
        {"o", "-2,5", "URDL"},         {"t", "-2,5", "URDL"},      {"O ", "-2,5", "URDL"},
        {" T", "-2,5", "URDL"},        {"OO", "-2,5", "URDL"},     {"X", "-2,5", "URDL"},
        {"0", "-2,5", "URDL"},
    };
    MemoryBoard board;
    board.SetText(TextField::Init, "-2,5");
    for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
        // Case k sits in column 3 of row k, so the ten cases use cells 3, 13, up to 93. An
        // eleventh would land on 103, outside the grid.
        board.SetText(CellField::Griglia, 10 * k + 3, cases[k].mark);
    }
    InitialiseBoard(board, kComma);
    for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
        SCOPED_TRACE(cases[k].mark);
        const int cell = 10 * k + 3;
        EXPECT_EQ(board.GetText(CellField::Griglia, cell), cases[k].mark);
        EXPECT_EQ(board.GetText(CellField::Vs, cell), cases[k].vs);
        EXPECT_EQ(board.GetText(CellField::Policy, cell), cases[k].policy);
    }
}

TEST(InitialiseBoard, WritesTheInitialValueAsRealToTextFormsIt) {
    // Init is converted to a double and written anew, so its spelling is not copied: "0,50"
    // becomes "0,5", "-0" loses its sign, and the sixteen decimals of "0,1234567890123456" are
    // rounded to fifteen.
    const struct {
        const char* init;
        const NumberFormat* format;
        const char* written;
    } cases[] = {
        {"0,50", &kComma, "0,5"},
        {" +3 ", &kComma, "3"},
        {"1e-5", &kComma, "1E-05"},
        {"0,1234567890123456", &kComma, "0,123456789012346"},
        {"-0", &kComma, "0"},
        {"1.5", &kUnicode, "1\u066B5"},
        {"\u22123", &kUnicode, "\u22123"},
        {"-1,0", &kDot, "-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.init);
        MemoryBoard board = BoardWithMarks({{0, "O"}, {9, "T"}});
        board.SetText(TextField::Init, c.init);
        InitialiseBoard(board, *c.format);
        EXPECT_EQ(board.GetText(TextField::Init), c.init);
        EXPECT_EQ(board.GetText(CellField::Vs, 0), "OSTACOLO");
        EXPECT_EQ(board.GetText(CellField::Vs, 9), c.written);
        EXPECT_EQ(board.GetText(CellField::Vs, 99), c.written);
    }
}

TEST(InitialiseBoard, ReadsInitOnceAndWritesEachCellValueFirst) {
    RecordingBoard board(BoardWithMarks({{1, "O"}, {2, "T"}}));
    InitialiseBoard(board, kComma);

    ASSERT_FALSE(board.reads().empty());
    // With Init read before the marks, a text that does not convert can stop the call before a
    // cell is written.
    EXPECT_EQ(board.reads().front(), "Init");
    EXPECT_EQ(board.ReadCount("Init"), 1);
    std::vector<std::string> expectedWrites;
    // The expected order is Vs(0), Policy(0), Vs(1), Policy(1) and so on, marked cells 1 and 2
    // included.
    for (int cell = 0; cell < kCellCount; ++cell) {
        expectedWrites.push_back(BoxName(CellBox{CellField::Vs, cell}));
        expectedWrites.push_back(BoxName(CellBox{CellField::Policy, cell}));
    }
    EXPECT_EQ(board.writes(), expectedWrites);
    for (const std::string& name : board.reads()) {
        EXPECT_TRUE(name == "Init" || name.starts_with("Griglia(")) << name;
    }
}

TEST(InitialiseBoard, OverwritesEarlierTextsAndKeepsEverythingElse) {
    MemoryBoard board = BoardWithMarks({{11, "O"}, {46, "T"}});
    SetAll(board, CellField::Vs, "abc");
    SetAll(board, CellField::Policy, "RD");
    board.SetText(TextField::Delta, "0,729");
    // This text is no number, so the call would fail if it tried to convert Gamma.
    board.SetText(TextField::Gamma, "not read");
    board.SetEnabled(Button::Evaluation, true);
    InitialiseBoard(board, kComma);
    const BoardTexts once = Snapshot(board);
    EXPECT_EQ(board.GetText(CellField::Policy, 5), "URDL");
    EXPECT_EQ(board.GetText(CellField::Vs, 5), "0");
    EXPECT_EQ(board.GetText(CellField::Vs, 11), "OSTACOLO");
    EXPECT_EQ(board.GetText(CellField::Policy, 46), "TERMINALE");
    EXPECT_EQ(board.GetText(TextField::Delta), "0,729");
    EXPECT_EQ(board.GetText(TextField::Gamma), "not read");
    EXPECT_TRUE(board.IsEnabled(Button::Inizializza));
    EXPECT_TRUE(board.IsEnabled(Button::Evaluation));
    EXPECT_FALSE(board.IsEnabled(Button::Improvement));

    // A second run on its own result must change nothing: the old Vs and Policy texts are not an
    // input.
    InitialiseBoard(board, kComma);
    EXPECT_TRUE(ChangedBoxes(once, Snapshot(board)).empty());
}

TEST(InitialiseBoard, WritesNothingWhenInitIsNoNumber) {
    const struct {
        const char* init;
        FailureReason reason;
    } cases[] = {
        {"abc", FailureReason::NotANumber},
        {"", FailureReason::NotANumber},
        {"1E+999", FailureReason::BeyondRealRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.init);
        MemoryBoard board = BoardWithMarks({{0, "O"}, {99, "T"}});
        // Texts that initialisation would not write here make even a partly finished run show up
        // in the comparison below.
        SetAll(board, CellField::Vs, "-7");
        SetAll(board, CellField::Policy, "UD");
        board.SetText(TextField::Init, c.init);
        const BoardTexts before = Snapshot(board);
        EXPECT_TRUE(IsFailure(FailureOf([&] { InitialiseBoard(board, kComma); }), TextField::Init,
                              c.init, c.reason));
        EXPECT_TRUE(ChangedBoxes(before, Snapshot(board)).empty());
    }
}

}  // namespace
}  // namespace pi::testing
