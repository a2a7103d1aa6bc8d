// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MoveModel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/BoardReader.h"

namespace pi::testing {
namespace {

// Checks what GatherMoveOutcomes reports for the four moves from a cell: a reward and the value of
// the cell where the move ends. Outcomes wraps the board in a new BoardReader for each call, so
// nothing read in one call carries over to the next. Most tests start from NumberedBoard, whose
// values identify their cell, then add marks or spoil texts. A RecordingBoard shows which boxes
// were read, and spoiled texts show which conversion comes first.
std::array<MoveOutcome, 4> Outcomes(const Board& board, int cell,
                                    const NumberFormat& format = kComma) {
    BoardReader reader(board, format);
    return GatherMoveOutcomes(reader, cell);
}

// Distinct rewards, and Vs(n) reads as n + 0.25, so every outcome shows
// where it came from.
MemoryBoard NumberedBoard() {
    MemoryBoard board;
    board.SetText(TextField::RinNull, "1");
    board.SetText(TextField::RinNeg, "-5");
    board.SetText(TextField::RinPos, "10");
    for (int cell = 0; cell < kCellCount; ++cell) {
        board.SetText(CellField::Vs, cell, std::to_string(cell) + ",25");
    }
    return board;
}

// The quarter is exact in binary, so the tests can compare values with plain equality: cell 7
// holds "7,25", which reads as exactly 7.25.
double V(int cell) {
    return cell + 0.25;
}

struct Expected {
    Whole reward;
    double value;
};

struct GatherCase {
    const char* name;
    int cell;
    std::vector<CellMark> marks;
    std::array<Expected, 4> outcomes;  // Up, Right, Down, Left
};

TEST(GatherMoveOutcomes, TakesEachMoveFromItsOwnNeighbour) {
    // Up, Right, Down and Left lead to cell - 10, + 1, + 10 and - 1. A move over the border or
    // into an obstacle stays, giving RinNeg (-5) and the cell's own value; a terminal neighbour
    // gives RinPos (10) and a free one RinNull (1), both with the neighbour's value. From cell 29
    // with 28 terminal, Right stays for -5 with 29.25 and Left gives 10 with 28.25.
    const GatherCase cases[] = {
        {"top left corner", 0, {}, {{{-5, V(0)}, {1, V(1)}, {1, V(10)}, {-5, V(0)}}}},
        {"top right corner", 9, {}, {{{-5, V(9)}, {-5, V(9)}, {1, V(19)}, {1, V(8)}}}},
        {"bottom left corner", 90, {}, {{{1, V(80)}, {1, V(91)}, {-5, V(90)}, {-5, V(90)}}}},
        {"bottom right corner", 99, {}, {{{1, V(89)}, {-5, V(99)}, {-5, V(99)}, {1, V(98)}}}},
        {"right end of a row", 19, {}, {{{1, V(9)}, {-5, V(19)}, {1, V(29)}, {1, V(18)}}}},
        {"left end of a row", 20, {}, {{{1, V(10)}, {1, V(21)}, {1, V(30)}, {-5, V(20)}}}},
        {"terminal to the left, border to the right",
         29,
         {{28, "T"}},
         {{{1, V(19)}, {-5, V(29)}, {1, V(39)}, {10, V(28)}}}},
        {"enclosed by obstacles",
         55,
         {{45, "O"}, {56, "O"}, {65, "O"}, {54, "O"}},
         {{{-5, V(55)}, {-5, V(55)}, {-5, V(55)}, {-5, V(55)}}}},
        {"terminal above, obstacle to the right",
         55,
         {{45, "T"}, {56, "O"}},
         {{{10, V(45)}, {-5, V(55)}, {1, V(65)}, {1, V(54)}}}},
        {"terminals all round",
         55,
         {{45, "T"}, {56, "T"}, {65, "T"}, {54, "T"}},
         {{{10, V(45)}, {10, V(56)}, {10, V(65)}, {10, V(54)}}}},
        {"marks that only look like O and T",
         55,
         {{45, "o"}, {56, " O"}, {65, "TT"}, {54, "t"}},
         {{{1, V(45)}, {1, V(56)}, {1, V(65)}, {1, V(54)}}}},
        {"the cell's own mark plays no part",
         55,
         {{55, "X"}, {46, "O"}, {44, "T"}},
         {{{1, V(45)}, {1, V(56)}, {1, V(65)}, {1, V(54)}}}},
    };
    for (const GatherCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case keeps the marks of the previous one out.
        MemoryBoard board = NumberedBoard();
        SetMarks(board, c.marks);
        const auto outcomes = Outcomes(board, c.cell);
        for (std::size_t m = 0; m < 4; ++m) {
            SCOPED_TRACE("move " + std::to_string(m));
            EXPECT_EQ(outcomes[m].reward, c.outcomes[m].reward);
            EXPECT_EQ(outcomes[m].successorValue, c.outcomes[m].value);
        }
    }
}

TEST(GatherMoveOutcomes, NeverReadsTheTextOfAnObstacleOrOfACellAcrossTheBorder) {
    MemoryBoard texts = NumberedBoard();
    SetMarks(texts, {{45, "O"}, {56, "O"}, {65, "O"}, {54, "O"}});
    // Three of the obstacles hold texts that do not convert, so reading one of their values would
    // make the call fail.
    texts.SetText(CellField::Vs, 45, "OSTACOLO");
    texts.SetText(CellField::Vs, 56, "");
    texts.SetText(CellField::Vs, 65, "garbage");
    RecordingBoard board(texts);
    const auto enclosed = Outcomes(board, 55);
    EXPECT_EQ(enclosed[0].successorValue, V(55));
    // All four moves stay, yet the cell's own value is read a single time and shared between them.
    EXPECT_EQ(board.ReadsOf("Vs("), std::vector<std::string>{"Vs(55)"});

    // Each pair is adjacent by number but not on the grid: 19 ends row 1 and 20 starts row 2.
    // Plain cell + 1 or cell - 1 without a column check would step from one to the other.
    const struct {
        int cell;
        int acrossTheBorder;
    } rowEnds[] = {{19, 20}, {20, 19}, {9, 10}, {10, 9}, {89, 90}, {90, 89}};
    for (const auto& c : rowEnds) {
        SCOPED_TRACE(c.cell);
        MemoryBoard rowTexts = NumberedBoard();
        // If the move did wrap round, the mark would turn its reward into RinPos and the garbage
        // would fail to convert.
        rowTexts.SetText(CellField::Griglia, c.acrossTheBorder, "T");
        rowTexts.SetText(CellField::Vs, c.acrossTheBorder, "garbage");
        RecordingBoard rowBoard(rowTexts);
        const auto outcomes = Outcomes(rowBoard, c.cell);
        // Picks the move that crosses the border: Right (1) from column 9, Left (3) from column 0.
        // For cell 19, 19 % 10 is 9, so outcome 1 is checked; for cell 20 it is outcome 3.
        const std::size_t sideways = c.cell % kGridSide == 9 ? 1 : 3;
        EXPECT_EQ(outcomes[sideways].reward, -5);
        EXPECT_EQ(outcomes[sideways].successorValue, V(c.cell));
        EXPECT_FALSE(rowBoard.WasRead(BoxName(CellBox{CellField::Griglia, c.acrossTheBorder})));
        EXPECT_FALSE(rowBoard.WasRead(BoxName(CellBox{CellField::Vs, c.acrossTheBorder})));
        EXPECT_FALSE(rowBoard.WasRead("RinPos"));
    }
}

TEST(GatherMoveOutcomes, ConvertsOnlyTheTextsItsMovesNeed) {
    // An inner cell among free cells needs neither RinNeg, RinPos nor its own value.
    MemoryBoard texts = NumberedBoard();
    texts.SetText(TextField::RinNeg, "abc");
    texts.SetText(TextField::RinPos, "abc");
    texts.SetText(CellField::Vs, 55, "abc");
    RecordingBoard board(texts);
    const auto outcomes = Outcomes(board, 55);
    EXPECT_EQ(outcomes[2].successorValue, V(65));
    EXPECT_TRUE(board.WasRead("RinNull"));
    EXPECT_FALSE(board.WasRead("RinNeg"));
    EXPECT_FALSE(board.WasRead("RinPos"));
    // The list also fixes the order of reading: Up, Right, Down, Left.
    EXPECT_EQ(board.ReadsOf("Vs("),
              (std::vector<std::string>{"Vs(45)", "Vs(56)", "Vs(65)", "Vs(54)"}));
    EXPECT_TRUE(board.ReadsOf("Policy(").empty());
}

TEST(GatherMoveOutcomes, FailsOnTheFirstTextItNeedsThatDoesNotConvert) {
    // Several cases spoil more than one text, and the box named in the failure shows which was
    // converted first. RinNull comes first, then RinNeg if a move stays, then the values, and
    // RinPos last if a neighbour is terminal. In "every value before RinPos" the bad value belongs
    // to Left, the last move, and is still reported ahead of RinPos.
    const struct {
        const char* name;
        int cell;
        std::vector<CellMark> marks;
        std::vector<std::pair<TextField, const char*>> fields;
        std::vector<std::pair<int, const char*>> values;
        Box box;
        const char* text;
        FailureReason reason;
    } cases[] = {
        {"RinNull before anything else",
         0,
         {},
         {{TextField::RinNull, "abc"}, {TextField::RinNeg, "x"}},
         {{0, "x"}},
         TextField::RinNull,
         "abc",
         FailureReason::NotANumber},
        {"RinNeg before the cell's own value",
         0,
         {},
         {{TextField::RinNeg, "40000"}},
         {{0, "x"}},
         TextField::RinNeg,
         "40000",
         FailureReason::BeyondWholeRange},
        {"the cell's own value when a move stays",
         9,
         {},
         {},
         {{9, "1,2,3"}},
         CellBox{CellField::Vs, 9},
         "1,2,3",
         FailureReason::NotANumber},
        {"an obstacle marker left in a cell now free",
         55,
         {},
         {},
         {{65, "OSTACOLO"}},
         CellBox{CellField::Vs, 65},
         "OSTACOLO",
         FailureReason::NotANumber},
        {"a terminal neighbour's value is read",
         55,
         {{54, "T"}},
         {},
         {{54, ""}},
         CellBox{CellField::Vs, 54},
         "",
         FailureReason::NotANumber},
        {"every value before RinPos",
         55,
         {{45, "T"}},
         {{TextField::RinPos, "abc"}},
         {{54, "1E+999"}},
         CellBox{CellField::Vs, 54},
         "1E+999",
         FailureReason::BeyondRealRange},
        {"RinPos for a terminal neighbour",
         55,
         {{45, "T"}},
         {{TextField::RinPos, "1E+6"}},
         {},
         TextField::RinPos,
         "1E+6",
         FailureReason::BeyondWholeRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryBoard board = NumberedBoard();
        SetMarks(board, c.marks);
        // The replacements go in after NumberedBoard has filled the boxes; the other way round
        // they would be overwritten.
        for (const auto& [field, text] : c.fields) {
            board.SetText(field, text);
        }
        for (const auto& [cell, text] : c.values) {
            board.SetText(CellField::Vs, cell, text);
        }
        EXPECT_TRUE(
            IsFailure(FailureOf([&] { Outcomes(board, c.cell); }), c.box, c.text, c.reason));
    }
}

TEST(GatherMoveOutcomes, RoundsRewardTextsToWholeNumbers) {
    MemoryBoard board = NumberedBoard();
    // Halves go to the even neighbour: RinNull "2,5" becomes 2 and RinPos "3,5" becomes 4. From
    // cell 0, Up and Left cross the border for RinNeg, Right meets the terminal cell 1 and Down
    // the free cell 10.
    board.SetText(TextField::RinNull, "2,5");
    board.SetText(TextField::RinNeg, "-0,4");
    board.SetText(TextField::RinPos, "3,5");
    board.SetText(CellField::Griglia, 1, "T");
    const auto outcomes = Outcomes(board, 0);
    EXPECT_EQ(outcomes[0].reward, 0);
    EXPECT_EQ(outcomes[1].reward, 4);
    EXPECT_EQ(outcomes[2].reward, 2);
    EXPECT_EQ(outcomes[3].reward, 0);
}

TEST(GatherMoveOutcomes, GivesMinusOneForEveryMoveWithTheStartTexts) {
    // Cell 1 lies between a terminal cell and an obstacle, cell 11 beside an
    // obstacle and cell 12 below one.
    MemoryBoard board = BoardWithMarks({{0, "T"}, {2, "O"}, {10, "O"}});
    // The Vs boxes of a new board are empty, which does not convert, so they need a number before
    // values can be gathered.
    SetAll(board, CellField::Vs, "0");
    // The three reward boxes start as "-1,0", so the reward is the same whichever kind of move
    // applies. The comma must be understood under kDot too.
    for (const NumberFormat* format : {&kComma, &kDot}) {
        for (int cell : {1, 11, 12, 55, 99}) {
            SCOPED_TRACE(cell);
            for (const MoveOutcome& outcome : Outcomes(board, cell, *format)) {
                EXPECT_EQ(outcome.reward, -1);
                EXPECT_EQ(outcome.successorValue, 0.0);
            }
        }
    }
}

}  // namespace
}  // namespace pi::testing
