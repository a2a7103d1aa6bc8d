// SPDX-License-Identifier: GPL-3.0-or-later
// What the picture of the board shows of each cell, decided from the board's
// texts: its mark, its value on one scale for the whole board, its moves, its
// text alternative in English and Italian, the legend, and which cells
// changed between two pictures.

#include "ui/BoardPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Initialisation.h"
#include "engine/Markers.h"
#include "engine/MemoryBoard.h"
#include "engine/PolicyCode.h"
#include "engine/PolicyEvaluation.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ShortNumber.h"

namespace pi::testing {
namespace {

// Sets up boards from plain texts, has PictureOf turn them into pictures, and compares single
// cells, the legend or the list from ChangedCells with expected results. Tables of rows drive the
// tests of marks, values and descriptions; plain tests cover initialisation, policy codes, the
// colour scale, number formats and edits. Each test builds its own board, so none depends on the
// order they run in. Where the expected words depend on the language, a UsingLanguage object is
// held while the picture is made and compared.
const NumberFormat kDotAndMinusSign = {".", "\u2212"};

// A board of free cells, all of them with the same value and policy, as a
// run leaves them. Its Gamma is empty, so that it gives no bound: the scale
// is the values' own range.
MemoryBoard BoardOf(std::string_view value, std::string_view policy) {
    MemoryBoard board;
    board.SetText(TextField::Gamma, "");
    for (int cell = 0; cell < kCellCount; ++cell) {
        board.SetText(CellField::Vs, cell, value);
        board.SetText(CellField::Policy, cell, policy);
    }
    return board;
}

// A copy, so that it may outlive a picture made for one look.
CellPicture Cell(const BoardPicture& picture, int cell) {
    // The index is not checked, so the cell must lie between 0 and kCellCount - 1.
    return picture.cells[static_cast<std::size_t>(cell)];
}

struct MarkRow {
    const char* name;
    const char* mark;
    CellKind kind;
    // The paint of an obstacle or a terminal cell; a free cell's comes from
    // the scale.
    const Paint* paint;
};

class ShowsACellByItsMark : public ::testing::TestWithParam<MarkRow> {};

// Only a free cell shows its value and policy, whatever the other two hold.
TEST_P(ShowsACellByItsMark, AndAFreeCellAloneWithValueAndPolicy) {
    const MarkRow& row = GetParam();
    MemoryBoard board = BoardOf("2,5", "UR");
    board.SetText(CellField::Griglia, 37, row.mark);
    const CellPicture cell = Cell(PictureOf(board, kComma), 37);
    EXPECT_EQ(cell.kind, row.kind);
    const bool free = row.kind == CellKind::Free;
    EXPECT_EQ(cell.valueState, free ? ValueState::Read : ValueState::Blank);
    // Every value is the same: the middle of the scale.
    EXPECT_EQ(cell.paint, free ? ScalePaint(ScaleColour(0.5)) : *row.paint);
    EXPECT_EQ(cell.policyState, free ? PolicyState::Code : PolicyState::Blank);
    EXPECT_EQ(cell.moves, (std::array<bool, 4>{free, free, false, false}));
}

INSTANTIATE_TEST_SUITE_P(
    BoardPictureTest, ShowsACellByItsMark,
    ::testing::Values(MarkRow{"obstacle", "O", CellKind::Obstacle, &kWallPaint},
                      MarkRow{"terminal", "T", CellKind::Terminal, &kTerminalPaint},
                      MarkRow{"empty", "", CellKind::Free, nullptr},
                      MarkRow{"lower case o", "o", CellKind::Free, nullptr},
                      MarkRow{"spaced T", " T", CellKind::Free, nullptr},
                      MarkRow{"marker", "OSTACOLO", CellKind::Free, nullptr}),
    RowName{});

// The value is compared in the Blank and Unread rows too, where it has to be 0.0 and not something
// left over.
struct ValueRow {
    const char* name;
    const char* text;
    ValueState state;
    double value;
};

class ReadsAValueAsTheCommandsDo : public ::testing::TestWithParam<ValueRow> {};

TEST_P(ReadsAValueAsTheCommandsDo, OrLeavesItUnread) {
    const ValueRow& row = GetParam();
    MemoryBoard board = BoardOf("0", "URDL");
    board.SetText(CellField::Vs, 5, row.text);
    const BoardPicture picture = PictureOf(board, kComma);
    const CellPicture cell = Cell(picture, 5);
    EXPECT_EQ(cell.valueState, row.state);
    EXPECT_EQ(cell.value, row.value);
    switch (row.state) {
        case ValueState::Blank:
            EXPECT_EQ(cell.paint, kBlankPaint);
            break;
        case ValueState::Read:
            ASSERT_TRUE(picture.legend.has_value());
            EXPECT_EQ(cell.paint, ScalePaint(picture.legend->scale.ColourOf(row.value)));
            break;
        case ValueState::Unread:
            EXPECT_EQ(cell.paint, kUnreadPaint);
            break;
    }
}

// Under kComma both separators are read, and spaces around a number are dropped. Only the empty
// text is Blank: a single space is Unread. The two ends of the double range differ: "1E-400" is
// too small and is read as 0, while "1E999" is too large and stays Unread, as do "Inf" and "NaN".
INSTANTIATE_TEST_SUITE_P(
    BoardPictureTest, ReadsAValueAsTheCommandsDo,
    ::testing::Values(ValueRow{"empty", "", ValueState::Blank, 0.0},
                      ValueRow{"comma", "0,5", ValueState::Read, 0.5},
                      ValueRow{"point", "-0.25", ValueState::Read, -0.25},
                      ValueRow{"spaced", " 7 ", ValueState::Read, 7.0},
                      ValueRow{"exponent", "1E-05", ValueState::Read, 1e-5},
                      ValueRow{"below the smallest double", "1E-400", ValueState::Read, 0.0},
                      ValueRow{"a space", " ", ValueState::Unread, 0.0},
                      ValueRow{"obstacle marker", "OSTACOLO", ValueState::Unread, 0.0},
                      ValueRow{"terminal marker", "TERMINALE", ValueState::Unread, 0.0},
                      ValueRow{"two separators", "1,5,0", ValueState::Unread, 0.0},
                      ValueRow{"beyond the largest double", "1E999", ValueState::Unread, 0.0},
                      ValueRow{"infinity", "Inf", ValueState::Unread, 0.0},
                      ValueRow{"not a number", "NaN", ValueState::Unread, 0.0}),
    RowName{});

// Before "Inizializza Sistema" every box is empty: nothing is coloured, no
// arrow or mark is drawn, and there is no legend; after it every free cell
// has the initial value and all four moves.
TEST(BoardPictureTest, IsBlankBeforeInitialisationAndFullAfterIt) {
    MemoryBoard board;
    board.SetText(CellField::Griglia, 0, kObstacleMark);
    board.SetText(CellField::Griglia, 99, kTerminalMark);
    const BoardPicture before = PictureOf(board, kComma);
    EXPECT_FALSE(before.legend.has_value());
    for (int cell = 1; cell < 99; ++cell) {
        EXPECT_EQ(Cell(before, cell).valueState, ValueState::Blank) << cell;
        EXPECT_EQ(Cell(before, cell).policyState, PolicyState::Blank) << cell;
        EXPECT_EQ(Cell(before, cell).paint, kBlankPaint) << cell;
    }

    board.SetText(TextField::Init, "-1,5");
    InitialiseBoard(board, kComma);
    const BoardPicture after = PictureOf(board, kComma);
    EXPECT_EQ(Cell(after, 0).kind, CellKind::Obstacle);
    EXPECT_EQ(Cell(after, 99).kind, CellKind::Terminal);
    ASSERT_TRUE(after.legend.has_value());
    // The start texts' bound: rewards of -1 and Gamma 0,9, widened to hold
    // the initial value.
    EXPECT_EQ(after.legend->minimumText, "-10");
    EXPECT_EQ(after.legend->maximumText, "0");
    EXPECT_EQ(after.legend->basis, ScaleBasis::RunBound);
    for (int cell = 1; cell < 99; ++cell) {
        EXPECT_EQ(Cell(after, cell).value, -1.5) << cell;
        EXPECT_EQ(Cell(after, cell).paint, ScalePaint(after.legend->scale.ColourOf(-1.5))) << cell;
        EXPECT_FALSE(Cell(after, cell).outsideScale) << cell;
        EXPECT_EQ(Cell(after, cell).moves, (std::array<bool, 4>{true, true, true, true})) << cell;
    }
}

TEST(BoardPictureTest, DrawsOneArrowForEachMoveOfEveryCode) {
    for (const PolicyCode& code : kPolicyCodes) {
        const CellPicture cell = Cell(PictureOf(BoardOf("0", code.code), kComma), 42);
        EXPECT_EQ(cell.policyState, PolicyState::Code) << code.code;
        std::string letters;
        // Letters are collected in the order of kMoves, so the comparison below also requires each
        // code to list its letters in that order, as "URDL" does.
        for (std::size_t m = 0; m < kMoves.size(); ++m) {
            if (cell.moves[m]) {
                letters += kMoveLetters[m];
            }
        }
        EXPECT_EQ(letters, code.code);
    }
}

TEST(BoardPictureTest, DrawsNoArrowForATextThatIsNoCode) {
    // Near misses of real codes: wrong case, a space after or before, right letters in the wrong
    // order, a letter twice, an unknown letter and the two marker words. A reader that looked for
    // single letters would draw arrows for several of them.
    for (const char* text : {"urdl", "URDL ", " R", "LR", "UU", "X", "TERMINALE", "OSTACOLO"}) {
        const CellPicture cell = Cell(PictureOf(BoardOf("0", text), kComma), 42);
        EXPECT_EQ(cell.policyState, PolicyState::NotACode) << text;
        EXPECT_EQ(cell.moves, (std::array<bool, 4>{})) << text;
    }
    // An empty policy is Blank and not NotACode, which keeps a board not yet initialised apart
    // from one with a wrong text.
    EXPECT_EQ(Cell(PictureOf(BoardOf("0", ""), kComma), 42).policyState, PolicyState::Blank);
}

// The scale runs over the free cells' values alone: an unread value, an
// obstacle's and a terminal cell's number leave it as it is.
TEST(BoardPictureTest, ColoursTheFreeCellsOnOneScaleFromTheirSmallestValueToTheLargest) {
    MemoryBoard board = BoardOf("100", "URDL");
    board.SetText(CellField::Vs, 10, "0");
    board.SetText(CellField::Vs, 11, "128");
    board.SetText(CellField::Vs, 12, "255");
    board.SetText(CellField::Vs, 13, "-1E999");
    board.SetText(CellField::Griglia, 20, kObstacleMark);
    board.SetText(CellField::Vs, 20, "-5000");
    board.SetText(CellField::Griglia, 21, kTerminalMark);
    board.SetText(CellField::Vs, 21, "5000");
    const BoardPicture picture = PictureOf(board, kComma);
    ASSERT_TRUE(picture.legend.has_value());
    EXPECT_EQ(picture.legend->scale, (ValueScale{0.0, 255.0}));
    EXPECT_EQ(HexOf(Cell(picture, 10).paint.fill), "#440154");
    EXPECT_EQ(HexOf(Cell(picture, 11).paint.fill), "#21918c");
    EXPECT_EQ(HexOf(Cell(picture, 12).paint.fill), "#fde725");
    EXPECT_EQ(Cell(picture, 0).paint.fill, ScaleColour(100.0 / 255.0));
    EXPECT_EQ(Cell(picture, 10).paint.ink, (Colour{255, 255, 255}));
    EXPECT_EQ(Cell(picture, 12).paint.ink, (Colour{0, 0, 0}));
    EXPECT_EQ(Cell(picture, 13).paint, kUnreadPaint);
    EXPECT_EQ(Cell(picture, 20).paint, kWallPaint);
    EXPECT_EQ(Cell(picture, 21).paint, kTerminalPaint);
}

// The largest difference of one channel: how far apart two colours look at
// worst.
int Distance(Colour a, Colour b) {
    return std::max(
        {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

// The paints of the cells the scale does not colour: arrows and marks read on
// each of them, as WCAG 2 asks of text (a contrast of 4.5 at least), the
// wall's hatching is darker than its ground, and none of them passes for a
// value's colour or for another of them.
TEST(BoardPictureTest, PaintsTheUncolouredCellsApartFromTheScaleInInkThatReads) {
    const struct {
        const char* name;
        const Paint& paint;
    } uncoloured[] = {
        {"blank", kBlankPaint},
        {"terminal", kTerminalPaint},
        {"wall", kWallPaint},
    };
    EXPECT_EQ(kUnreadPaint, kBlankPaint) << "the unread cell is told by its mark";
    for (const auto& [name, paint] : uncoloured) {
        if (&paint == &kWallPaint) {
            EXPECT_LT(Luminance(paint.ink), Luminance(paint.fill)) << name;
        } else {
            EXPECT_GE(Contrast(paint.fill, paint.ink), 4.5) << name;
        }
        int nearest = 255;
        for (int index = 0; index < 256; ++index) {
            nearest = std::min(nearest, Distance(paint.fill, ScaleColour(index / 255.0)));
        }
        EXPECT_GE(nearest, 32) << name;
        for (const auto& [other, otherPaint] : uncoloured) {
            if (&otherPaint != &paint) {
                EXPECT_GE(Distance(paint.fill, otherPaint.fill), 32) << name << ", " << other;
            }
        }
    }
}

// The legend's ends as the program writes numbers, in the user's format.
TEST(BoardPictureTest, WritesTheLegendsEndsInTheUsersFormat) {
    // In each row the low text is the smaller number. Reading takes either separator, while
    // writing uses the format's own, so "12.25" is shown as "12,25" under kComma. The third row
    // shows the exponent form and rounding to 15 digits: 1234567890123456 becomes
    // 1,23456789012346E+15. In the last row a negative zero loses its sign.
    const struct {
        const NumberFormat& format;
        const char* low;
        const char* high;
        const char* lowShown;
        const char* highShown;
    } cases[] = {
        {kComma, "-7,5", "12.25", "-7,5", "12,25"},
        {kDotAndMinusSign, "\u22127.5", "12,25", "\u22127.5", "12.25"},
        {kComma, "-0,00001", "1234567890123456", "-1E-05", "1,23456789012346E+15"},
        {kDotAndMinusSign, "-0", "0,1", "0", "0.1"},
    };
    for (const auto& c : cases) {
        // The low text fills the board and the high one goes into a single cell, so the two become
        // the ends of the scale.
        MemoryBoard board = BoardOf(c.low, "URDL");
        board.SetText(CellField::Vs, 50, c.high);
        const BoardPicture picture = PictureOf(board, c.format);
        ASSERT_TRUE(picture.legend.has_value()) << c.low;
        EXPECT_EQ(picture.legend->minimumText, c.lowShown);
        EXPECT_EQ(picture.legend->maximumText, c.highShown);
    }
}

struct DescriptionRow {
    std::string name;
    Language language;
    const char* gamma;
    const char* mark;
    const char* value;
    const char* policy;
    std::string described;
};

std::vector<DescriptionRow> DescriptionRows() {
    const struct {
        const char* row;
        const char* mark;
        const char* value;
        const char* policy;
        const char* english;
        const char* italian;
        // Empty: the values' own range; else the start texts' bound, -10 .. 0.
        const char* gamma = "";
    } cases[] = {
        {"obstacle", "O", "OSTACOLO", "OSTACOLO", "Row 4, column 8: obstacle",
         "Riga 4, colonna 8: ostacolo"},
        {"terminal", "T", "0", "TERMINALE", "Row 4, column 8: terminal cell",
         "Riga 4, colonna 8: cella terminale"},
        {"before initialisation", "", "", "", "Row 4, column 8: free cell; no value; no policy",
         "Riga 4, colonna 8: cella libera; nessun valore; nessuna policy"},
        {"all four moves", "", "-1,5", "URDL",
         "Row 4, column 8: free cell; value -1,5; moves up, right, down, left",
         "Riga 4, colonna 8: cella libera; valore -1,5; mosse su, destra, giù, sinistra"},
        {"one move, the value written anew", "", "0.50", "D",
         "Row 4, column 8: free cell; value 0,5; moves down",
         "Riga 4, colonna 8: cella libera; valore 0,5; mosse giù"},
        {"unread", "", "OSTACOLO", "LR",
         "Row 4, column 8: free cell; value unread (not a number); policy unread (not a code)",
         "Riga 4, colonna 8: cella libera; valore non letto (non è un numero); policy non letta "
         "(non è un codice)"},
        {"inside the run's bound", "", "-9,5", "U",
         "Row 4, column 8: free cell; value -9,5; moves up",
         "Riga 4, colonna 8: cella libera; valore -9,5; mosse su", "0,9"},
        {"typed above the run's bound", "", "0,5", "U",
         "Row 4, column 8: free cell; value 0,5, outside the scale: shown as its end; moves up",
         "Riga 4, colonna 8: cella libera; valore 0,5, fuori dalla scala: mostrato come il suo "
         "estremo; mosse su",
         "0,9"},
    };
    std::vector<DescriptionRow> rows;
    for (const auto& c : cases) {
        rows.push_back({std::string(c.row) + ", English", Language::English, c.gamma, c.mark,
                        c.value, c.policy, c.english});
        rows.push_back({std::string(c.row) + ", Italian", Language::Italian, c.gamma, c.mark,
                        c.value, c.policy, c.italian});
    }
    return rows;
}

class DescribesACell : public ::testing::TestWithParam<DescriptionRow> {};

TEST_P(DescribesACell, InTheUsersLanguage) {
    const DescriptionRow& row = GetParam();
    const UsingLanguage language(row.language);
    MemoryBoard board;
    board.SetText(TextField::Gamma, row.gamma);
    board.SetText(CellField::Griglia, 37, row.mark);
    board.SetText(CellField::Vs, 37, row.value);
    board.SetText(CellField::Policy, 37, row.policy);
    EXPECT_EQ(Cell(PictureOf(board, kComma), 37).description, row.described);
}

INSTANTIATE_TEST_SUITE_P(BoardPictureTest, DescribesACell, ::testing::ValuesIn(DescriptionRows()),
                         RowName{});

TEST(BoardPictureTest, NamesThePictureAndItsLegendInTheUsersLanguage) {
    MemoryBoard board = BoardOf("-2,5", "URDL");
    board.SetText(CellField::Vs, 9, "10");
    {
        const UsingLanguage language(Language::English);
        EXPECT_EQ(BoardPictureName(), "Picture of the board: V(s) as colours, Policy as arrows");
        EXPECT_EQ(PictureOf(board, kComma).legend->description,
                  "V(s) as colours: dark violet for -2,5, yellow for 10. Ends: the smallest and "
                  "the largest value");
        board.SetText(TextField::Gamma, "0,5");
        EXPECT_EQ(PictureOf(board, kComma).legend->description,
                  "V(s) as colours: dark violet for -2, yellow for 0. Ends: the bound of the "
                  "run's values");
        board.SetText(TextField::Gamma, "");
    }
    {
        const UsingLanguage language(Language::Italian);
        EXPECT_EQ(BoardPictureName(),
                  "Immagine della griglia: V(s) come colori, Policy come frecce");
        EXPECT_EQ(PictureOf(board, kComma).legend->description,
                  "V(s) come colori: viola scuro per -2,5, giallo per 10. Estremi: il valore più "
                  "piccolo e il più grande");
        board.SetText(TextField::Gamma, "0,5");
        EXPECT_EQ(PictureOf(board, kComma).legend->description,
                  "V(s) come colori: viola scuro per -2, giallo per 0. Estremi: il limite dei "
                  "valori del calcolo");
    }
}

// The page redraws the cells an edit changed: the cell itself, or every free
// cell when the edit moved an end of the scale.
TEST(BoardPictureTest, TellsWhichCellsAnEditChanged) {
    // The scale runs from -10 to 10, each end held by one cell, and the other free cells sit in
    // the middle at 0. Editing cell 0 or 1 therefore moves an end, while editing cell 55 within
    // that range does not.
    MemoryBoard board = BoardOf("0", "URDL");
    board.SetText(CellField::Vs, 0, "-10");
    board.SetText(CellField::Vs, 1, "10");
    board.SetText(CellField::Griglia, 2, kObstacleMark);
    board.SetText(CellField::Griglia, 3, kTerminalMark);
    const BoardPicture before = PictureOf(board, kComma);
    // Two pictures of the same board are equal cell by cell, so the comparison goes by content.
    EXPECT_EQ(ChangedCells(before, PictureOf(board, kComma)), std::vector<int>{});

    // Every free cell but the one at an end of the scale that stayed where it
    // was.
    const auto freeCellsBut = [](int kept) {
        std::vector<int> cells;
        for (const int cell : {0, 1}) {
            if (cell != kept) {
                cells.push_back(cell);
            }
        }
        for (int cell = 4; cell < kCellCount; ++cell) {
            cells.push_back(cell);
        }
        return cells;
    };
    // When the maximum rises to 20, a cell at 0 moves from 10/20 to 10/30 of the scale, but cell 0
    // stays at its lower end. When the minimum is emptied the scale becomes 0 to 10: the middle
    // cells drop to the lower end, cell 0 turns blank and cell 1 stays at the top. "0,0" is the
    // same number as "0", so nothing changes.
    const struct {
        const char* name;
        CellField field;
        int cell;
        std::string_view text;
        std::vector<int> changed;
        bool legendChanged;
    } cases[] = {
        {"a policy", CellField::Policy, 55, "R", {55}, false},
        {"a policy into no code", CellField::Policy, 55, "r", {55}, false},
        {"a value inside the scale", CellField::Vs, 55, "5", {55}, false},
        {"a value written otherwise", CellField::Vs, 55, "0,0", {}, false},
        {"a value unread", CellField::Vs, 55, "x", {55}, false},
        {"a mark", CellField::Griglia, 55, kObstacleMark, {55}, false},
        {"an obstacle's value", CellField::Vs, 2, "1000", {}, false},
        {"a terminal cell's policy", CellField::Policy, 3, "URDL", {}, false},
        {"the maximum raised", CellField::Vs, 1, "20", freeCellsBut(0), true},
        {"the minimum emptied", CellField::Vs, 0, "", freeCellsBut(1), true},
    };
    for (const auto& c : cases) {
        // Each edit starts from a fresh copy, so the cases do not add up and the picture taken
        // before stays the right one to compare with.
        MemoryBoard edited = board;
        edited.SetText(c.field, c.cell, c.text);
        const BoardPicture after = PictureOf(edited, kComma);
        EXPECT_EQ(ChangedCells(before, after), c.changed) << c.name;
        EXPECT_EQ(before.legend != after.legend, c.legendChanged) << c.name;
    }
}

// A run whose texts stay as they are keeps one scale, its bound, while its
// values converge: only the cells whose value moved are drawn anew, and the
// legend not at all. The board has a terminal cell and an obstacle, each
// sweep moves the values.
TEST(BoardPictureTest, KeepsTheRunsScaleFromSweepToSweep) {
    MemoryBoard board;
    board.SetText(CellField::Griglia, 0, kTerminalMark);
    board.SetText(CellField::Griglia, 55, kObstacleMark);
    InitialiseBoard(board, kComma);
    BoardPicture before = PictureOf(board, kComma);
    ASSERT_TRUE(before.legend.has_value());
    const ValueScale bound{-1.0 / (1.0 - 0.9), 0.0};
    EXPECT_EQ(before.legend->scale, bound);
    for (int sweep = 1; sweep <= 30; ++sweep) {
        EvaluatePolicy(board, kComma);
        const BoardPicture after = PictureOf(board, kComma);
        ASSERT_TRUE(after.legend.has_value()) << sweep;
        EXPECT_EQ(after.legend, before.legend) << sweep;
        for (int cell = 0; cell < kCellCount; ++cell) {
            const CellPicture& drawn = after.cells[static_cast<std::size_t>(cell)];
            EXPECT_FALSE(drawn.outsideScale) << sweep << ", " << cell;
            if (drawn.valueState == ValueState::Read) {
                EXPECT_EQ(drawn.paint, ScalePaint(bound.ColourOf(drawn.value)))
                    << sweep << ", " << cell;
            }
        }
        for (const int cell : ChangedCells(before, after)) {
            EXPECT_NE(before.cells[static_cast<std::size_t>(cell)].value,
                      after.cells[static_cast<std::size_t>(cell)].value)
                << sweep << ", " << cell;
        }
        before = after;
    }
    // The values moved, in the end far from where they started.
    EXPECT_LT(before.cells[99].value, -5.0);
}

// Which scale the texts of Gamma, the rewards and V(s) iniziale give a board
// with the values -3 and -1: the run's bound where they give one, else the
// values' own range.
TEST(BoardPictureTest, TakesTheRunsBoundOrElseTheValuesRange) {
    const ValueScale range{-3.0, -1.0};
    const struct {
        const char* name;
        TextField field;
        const char* text;
        ValueScale scale;
        ScaleBasis basis;
    } cases[] = {
        {"the start texts", TextField::Teta, "0,1", {-10.0, 0.0}, ScaleBasis::RunBound},
        {"Gamma edited", TextField::Gamma, "0,5", {-2.0, 0.0}, ScaleBasis::RunBound},
        {"Gamma 0", TextField::Gamma, "0", {-1.0, 0.0}, ScaleBasis::RunBound},
        {"a reward edited", TextField::RinPos, "-4", {-40.0, 0.0}, ScaleBasis::RunBound},
        {"a reward above 0", TextField::RinNull, "2", {-10.0, 20.0}, ScaleBasis::RunBound},
        {"V(s) iniziale below", TextField::Init, "-25", {-25.0, 0.0}, ScaleBasis::RunBound},
        {"V(s) iniziale above", TextField::Init, "3", {-10.0, 3.0}, ScaleBasis::RunBound},
        {"Gamma 1", TextField::Gamma, "1", range, ScaleBasis::ValuesRange},
        {"Gamma above 1", TextField::Gamma, "1,5", range, ScaleBasis::ValuesRange},
        {"Gamma below 0", TextField::Gamma, "-0,5", range, ScaleBasis::ValuesRange},
        {"Gamma not a number", TextField::Gamma, "x", range, ScaleBasis::ValuesRange},
        {"Gamma empty", TextField::Gamma, "", range, ScaleBasis::ValuesRange},
        {"a reward not a number", TextField::RinNeg, "a", range, ScaleBasis::ValuesRange},
        {"a reward beyond a double", TextField::RinNeg, "1E999", range, ScaleBasis::ValuesRange},
        {"a bound beyond a double", TextField::RinNeg, "-1E308", range, ScaleBasis::ValuesRange},
        {"V(s) iniziale empty", TextField::Init, "", range, ScaleBasis::ValuesRange},
    };
    for (const auto& c : cases) {
        MemoryBoard board;
        board.SetText(CellField::Vs, 10, "-3");
        board.SetText(CellField::Vs, 11, "-1");
        board.SetText(c.field, c.text);
        const BoardPicture picture = PictureOf(board, kComma);
        ASSERT_TRUE(picture.legend.has_value()) << c.name;
        EXPECT_NEAR(picture.legend->scale.minimum, c.scale.minimum, 1e-12) << c.name;
        EXPECT_NEAR(picture.legend->scale.maximum, c.scale.maximum, 1e-12) << c.name;
        EXPECT_EQ(picture.legend->basis, c.basis) << c.name;
        EXPECT_EQ(Cell(picture, 10).paint, ScalePaint(picture.legend->scale.ColourOf(-3.0)))
            << c.name;
        // Without a value, no legend, whatever the texts.
        board.SetText(CellField::Vs, 10, "");
        board.SetText(CellField::Vs, 11, "");
        EXPECT_FALSE(PictureOf(board, kComma).legend.has_value()) << c.name;
    }
}

// A value typed beyond the run's bound, -10 .. 0, takes the nearer end's
// colour and is told as outside; the scale stays the bound, and only that
// cell is drawn anew. One at an end, or within rounding of it, is inside.
TEST(BoardPictureTest, ShowsAValueOutsideTheBoundAsItsNearerEnd) {
    MemoryBoard board;
    for (int cell = 0; cell < kCellCount; ++cell) {
        board.SetText(CellField::Vs, cell, "-5");
    }
    const BoardPicture before = PictureOf(board, kComma);
    const struct {
        const char* text;
        bool outside;
        Colour fill;
    } cases[] = {
        {"-100", true, ScaleColour(0.0)}, {"-10,5", true, ScaleColour(0.0)},
        {"-10", false, ScaleColour(0.0)}, {"-10,000000000000002", false, ScaleColour(0.0)},
        {"0", false, ScaleColour(1.0)},   {"0,001", true, ScaleColour(1.0)},
        {"7", true, ScaleColour(1.0)},
    };
    for (const auto& c : cases) {
        MemoryBoard edited = board;
        edited.SetText(CellField::Vs, 42, c.text);
        const BoardPicture after = PictureOf(edited, kComma);
        EXPECT_EQ(Cell(after, 42).outsideScale, c.outside) << c.text;
        EXPECT_EQ(Cell(after, 42).paint.fill, c.fill) << c.text;
        EXPECT_EQ(after.legend, before.legend) << c.text;
        EXPECT_EQ(ChangedCells(before, after), std::vector<int>{42}) << c.text;
    }
}

// A cell's number and a legend's mark: the value as the program writes it,
// shortened to kShortNumberLength characters by rounding alone, never by a
// digit of its integer part; the sign of a number too long where nothing
// honest fits.
struct ShortNumberRow {
    const char* name;
    double value;
    const NumberFormat* format;
    const char* shown;
};

class ShortensANumber : public ::testing::TestWithParam<ShortNumberRow> {};

TEST_P(ShortensANumber, ToWhatFitsACellWithoutLying) {
    const ShortNumberRow& row = GetParam();
    const std::string shown = ShortNumberText(row.value, *row.format);
    EXPECT_EQ(shown, row.shown);
    std::size_t characters = 0;
    for (const char byte : shown) {
        characters += (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U ? 1 : 0;
    }
    EXPECT_LE(characters, kShortNumberLength);
}

INSTANTIATE_TEST_SUITE_P(
    BoardPictureTest, ShortensANumber,
    ::testing::Values(
        ShortNumberRow{"zero", 0.0, &kComma, "0"},
        ShortNumberRow{"negative zero", -0.0, &kComma, "0"},
        ShortNumberRow{"whole", 100.0, &kComma, "100"},
        ShortNumberRow{"as written, with a comma", -2.5, &kComma, "-2,5"},
        ShortNumberRow{"as written, with a point and a minus sign", -2.5, &kDotAndMinusSign,
                       "\u22122.5"},
        ShortNumberRow{"rounded down", -2.7134, &kComma, "-2,713"},
        ShortNumberRow{"rounded up", -13.45678, &kComma, "-13,46"},
        ShortNumberRow{"rounded up into the integer part", 9.99999, &kComma, "10,000"},
        ShortNumberRow{"a third", 1.0 / 3, &kComma, "0,3333"},
        ShortNumberRow{"a wide minus sign takes one character", -1.0 / 3, &kDotAndMinusSign,
                       "\u22120.333"},
        ShortNumberRow{"rounded to a whole number", 12345.6, &kComma, "12346"},
        ShortNumberRow{"six integer digits", 999999.4, &kComma, "999999"},
        ShortNumberRow{"rounding up to seven digits takes the exponent", 999999.6, &kComma,
                       "1E+06"},
        ShortNumberRow{"seven integer digits in the exponent form", 1234567.0, &kComma, "1E+06"},
        ShortNumberRow{"negative in the exponent form", -1234567.0, &kComma, "-1E+06"},
        ShortNumberRow{"small, in decimals while a digit shows", 0.000123, &kComma, "0,0001"},
        ShortNumberRow{"small, as written in the exponent form", 0.00001, &kComma, "1E-05"},
        ShortNumberRow{"small, rounded in the exponent form", -0.0000456, &kComma, "-5E-05"},
        ShortNumberRow{"the largest", 1.7976931348623157e308, &kComma, "2E+308"},
        ShortNumberRow{"too long for any honest text", -1.5e-300, &kComma, "\u2026"},
        ShortNumberRow{"too long, the largest below zero", -1.7976931348623157e308, &kComma,
                       "\u2026"}),
    RowName{});

// Only a free cell whose value reads shows a number, the value shortened.
TEST(BoardPictureTest, NumbersOnlyTheReadValuesOfFreeCells) {
    MemoryBoard board = BoardOf("-13,45678", "URDL");
    board.SetText(CellField::Griglia, 1, "O");
    board.SetText(CellField::Griglia, 2, "T");
    board.SetText(CellField::Vs, 3, "");
    board.SetText(CellField::Vs, 4, "OSTACOLO");
    board.SetText(CellField::Vs, 5, "1E999");
    board.SetText(CellField::Vs, 6, "0.5");
    const BoardPicture picture = PictureOf(board, kComma);
    const struct {
        const char* name;
        int cell;
        const char* number;
    } cases[] = {
        {"read", 0, "-13,46"},
        {"obstacle", 1, ""},
        {"terminal", 2, ""},
        {"blank", 3, ""},
        {"unread", 4, ""},
        {"beyond a real", 5, ""},
        {"read with a point", 6, "0,5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cell(picture, c.cell).number, c.number) << c.name;
    }
}

// The legend's marks at its quarters, shortened as the cells' numbers, in
// the user's format; none while both ends are one value.
TEST(BoardPictureTest, MarksTheLegendsQuartersBetweenItsEnds) {
    const struct {
        const char* name;
        const NumberFormat& format;
        const char* low;
        const char* high;
        std::vector<std::string> marks;
    } cases[] = {
        {"whole quarters", kComma, "-10", "10", {"-5", "0", "5"}},
        {"rounded", kComma, "-1", "0", {"-0,75", "-0,5", "-0,25"}},
        {"a third", kDotAndMinusSign, "0", "1,3333333", {"0.3333", "0.6667", "1.0000"}},
        {"too long for the exponent form", kComma, "-1E-300", "0", {"\u2026", "\u2026", "\u2026"}},
        {"ends further apart than the largest double",
         kComma,
         "-1,7E+308",
         "1,7E+308",
         {"\u2026", "0", "9E+307"}},
        {"equal ends", kComma, "2", "2", {}},
    };
    for (const auto& c : cases) {
        MemoryBoard board = BoardOf(c.low, "URDL");
        board.SetText(CellField::Vs, 50, c.high);
        const BoardPicture picture = PictureOf(board, c.format);
        ASSERT_TRUE(picture.legend.has_value()) << c.name;
        std::vector<std::string> marks;
        for (std::size_t m = 0; m < picture.legend->marks.size(); ++m) {
            EXPECT_EQ(picture.legend->marks[m].place, kLegendMarkPlaces[m]) << c.name;
            marks.push_back(picture.legend->marks[m].text);
        }
        EXPECT_EQ(marks, c.marks) << c.name;
    }
}

}  // namespace
}  // namespace pi::testing
