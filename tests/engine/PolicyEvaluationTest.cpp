// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PolicyEvaluation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "NumberReference.h"
#include "engine/Initialisation.h"
#include "engine/NumberText.h"

namespace pi::testing {
namespace {

// What a value reads back as once written: its 15-digit rounding, and never
// -0, which no text shows.
double Rounded15(double value) {
    // Adding 0.0 turns -0 into +0 and changes no other number. Without it a bitwise comparison
    // would tell apart two zeros that read the same on the board.
    return RoundToFifteenDigits(value).value + 0.0;
}

// A comma-format text that reads as exactly `value`.
std::string CommaText(double value) {
    // Seventeen significant digits are enough to read any double back exactly. The longest finite
    // result, such as -1.2345678901234567e-308, has 24 characters and fits with room to spare.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    std::string result(text);
    for (char& c : result) {
        if (c == '.') {
            c = ',';
        }
    }
    return result;
}

// Reads a cell back as a number. An unreadable text is reported with its content and gives NAN, so
// the test goes on and a later comparison with a finite value fails as well.
double Shown(const Board& board, CellField field, int cell, const NumberFormat& format = kComma) {
    const Conversion<double> value = TextToReal(board.GetText(field, cell), format);
    EXPECT_TRUE(value.ok()) << board.GetText(field, cell);
    return value.ok() ? value.value() : NAN;
}

double Shown(const Board& board, TextField field, const NumberFormat& format = kComma) {
    const Conversion<double> value = TextToReal(board.GetText(field), format);
    EXPECT_TRUE(value.ok()) << board.GetText(field);
    return value.ok() ? value.value() : NAN;
}

// One synchronous sweep worked out cell by cell from the values before it.
struct ReferenceSweep {
    // \"O\" is an obstacle and \"T\" a terminal cell; any other text, lowercase letters included,
    // counts as free.
    std::array<std::string, kCellCount> marks;
    std::array<double, kCellCount> values{};
    std::array<MoveProbabilities, kCellCount> probabilities{};
    double gamma = 0.9;
    // rNull rewards a step onto a free cell, rNeg a step against the edge or an obstacle, and rPos
    // a step onto a terminal cell.
    double rNull = -1, rNeg = -1, rPos = -1;

    // Stays 0 for obstacles and terminal cells, which Run skips, so tests compare it for free
    // cells only.
    std::array<double, kCellCount> newValues{};
    double largestChange = 0;

    // Needs the marks, values, probabilities, gamma and rewards filled in first. It leaves all of
    // them unchanged and puts its results in newValues, so no cell sees another's new value.
    // largestChange is not reset, so use a fresh object for each sweep.
    void Run() {
        for (int cell = 0; cell < kCellCount; ++cell) {
            const auto at = static_cast<std::size_t>(cell);
            if (marks[at] == "O" || marks[at] == "T") {
                continue;
            }
            const int row = cell / 10;
            const int column = cell % 10;
            // Neighbours in the order up, right, down, left, matching the weights below; -1 stands
            // for a step off the grid. Cell 9, the top right corner, gets {-1, -1, 19, 8}.
            const int neighbours[4] = {row > 0 ? cell - 10 : -1, column < 9 ? cell + 1 : -1,
                                       row < 9 ? cell + 10 : -1, column > 0 ? cell - 1 : -1};
            const MoveProbabilities& p = probabilities[at];
            const double weights[4] = {p.pU, p.pR, p.pD, p.pL};
            double s = 0;
            for (int m = 0; m < 4; ++m) {
                const int n = neighbours[m];
                double reward = rNull;
                double successor = 0;
                // A blocked move stays where it is: it earns rNeg and continues from the cell's
                // own old value. The test for n < 0 must come first, as -1 is no valid index into
                // marks.
                if (n < 0 || marks[static_cast<std::size_t>(n)] == "O") {
                    reward = rNeg;
                    successor = values[at];
                } else {
                    successor = values[static_cast<std::size_t>(n)];
                    // Only the reward differs for a terminal neighbour. Its value is still the one
                    // held before the sweep, which need not be 0.
                    if (marks[static_cast<std::size_t>(n)] == "T") {
                        reward = rPos;
                    }
                }
                // Each volatile store forces a rounding to double. Otherwise the compiler could
                // fuse the multiplication and addition, or keep extra precision, and the last bits
                // would differ from separately rounded steps.
                volatile double product = gamma * successor;
                volatile double plain = product + reward;
                volatile double term = plain * weights[m];
                // The sum starts with the first term itself and then adds right, down and left in
                // turn. Rounding depends on this order, so reordering the moves can change the
                // last bits.
                s = m == 0 ? static_cast<double>(term) : s + term;
            }
            newValues[at] = s;
            largestChange = std::fmax(largestChange, std::fabs(values[at] - s));
        }
    }

    // Writes the inputs only: Policy, Teta and Delta are left to the caller. The stored value of
    // an obstacle is replaced by the marker, which costs nothing because Run never uses that value
    // either.
    void WriteTo(Board& board) const {
        for (int cell = 0; cell < kCellCount; ++cell) {
            const auto at = static_cast<std::size_t>(cell);
            board.SetText(CellField::Griglia, cell, marks[at]);
            board.SetText(CellField::Vs, cell,
                          marks[at] == "O" ? "OSTACOLO" : CommaText(values[at]));
        }
        board.SetText(TextField::Gamma, CommaText(gamma));
        board.SetText(TextField::RinNull, CommaText(rNull));
        board.SetText(TextField::RinNeg, CommaText(rNeg));
        board.SetText(TextField::RinPos, CommaText(rPos));
    }
};

// The probabilities of \"URDL\", one quarter for each move.
constexpr MoveProbabilities kAll = {0.25, 0.25, 0.25, 0.25};

// Cells 0 and 1 free, every other cell an obstacle: the sweep evaluates two
// cells, in that order.
MemoryBoard TwoFreeCells() {
    MemoryBoard board;
    SetAll(board, CellField::Griglia, "O");
    SetAll(board, CellField::Vs, "OSTACOLO");
    SetAll(board, CellField::Policy, "OSTACOLO");
    for (int cell : {0, 1}) {
        board.SetText(CellField::Griglia, cell, "");
        board.SetText(CellField::Policy, cell, "URDL");
        board.SetText(CellField::Vs, cell, "0");
    }
    // With Gamma 0 the neighbours' values drop out and each term is just its reward of -1. Both
    // cells therefore become -1, and each one's change is |Vs + 1|.
    board.SetText(TextField::Gamma, "0");
    return board;
}

TEST(EvaluatePolicy, SweepsAFreeGridToMinusOneThenMinusOnePointNine) {
    // All cells share one value v, and a blocked move reads that same v, so edges make no
    // difference: every sweep gives 0.9 * v - 1. From 0 that is -1, then -1.9, then -2.71, with
    // changes 1, 0.9 and 0.81.
    const char* const values[] = {"-1", "-1,9", "-2,71", "-3,439"};
    const char* const changes[] = {"1", "0,9", "0,81", "0,729"};
    for (const NumberFormat* format : {&kComma, &kDot, &kUnicode}) {
        SCOPED_TRACE(format->decimalSeparator);
        MemoryBoard board;
        InitialiseBoard(board, *format);
        double before = 0.0;
        for (int sweep = 0; sweep < 4; ++sweep) {
            SCOPED_TRACE(values[sweep]);
            volatile double g = 0.9;
            volatile double r = -1.0;
            volatile double product = g * before;
            volatile double plain = product + r;
            const double term = plain * 0.25;
            // Added from left to right like the four moves of a cell, because 4 * term could round
            // differently.
            const double expected = ((term + term) + term) + term;
            const double change = std::fabs(before - expected);

            EXPECT_FALSE(EvaluatePolicy(board, *format));
            for (int cell = 0; cell < kCellCount; ++cell) {
                ASSERT_EQ(board.GetText(CellField::Vs, cell), Respell(values[sweep], *format))
                    << cell;
            }
            EXPECT_EQ(board.GetText(TextField::Delta), Respell(changes[sweep], *format));
            const double shown = Shown(board, CellField::Vs, 0, *format);
            EXPECT_EQ(Bits(shown), Bits(Rounded15(expected)));
            EXPECT_EQ(Bits(Shown(board, TextField::Delta, *format)), Bits(Rounded15(change)));
            // The next sweep starts from the 15-digit text on the board, not from the full double
            // computed here, so the reference has to continue from the shown value too.
            before = shown;
        }
    }
}

// Every product and sum is rounded to a double on its own. Keeping the
// intermediate results in 80 bits (the x87 unit of 32-bit x86) moves each of
// these values by a unit in the fifteenth digit.
TEST(EvaluatePolicy, RoundsEveryOperationToADouble) {
    const struct {
        std::array<const char*, 4> neighbours;  // Vs of the cells above, right, below, left
        // In the first case the neighbours add up to 0.01, so exact arithmetic gives (0.9 * 0.01 -
        // 4) / 4 = -0.99775. The trailing 1 in the expected text is the rounding error of the
        // separate double operations and must be reproduced.
        const char* expected;
    } cases[] = {
        {{"-19,41", "-4,22", "12,54", "11,10"}, "-0,997750000000001"},
        {{"-11,91", "3,84", "-1,78", "15,67"}, "0,309499999999999"},
        {{"18,26", "-14,54", "5,04", "-6,93"}, "-0,58825"},
        {{"-16,49", "14,40", "-5,98", "12,12"}, "-0,0887499999999997"},
        {{"15,36", "8,43", "-8,53", "-11,21"}, "-0,0887499999999997"},
    };
    // Cell 11 and its four neighbours, all free, under "URDL" and the start
    // texts: Gamma 0,9, every reward -1.
    constexpr std::array<int, 4> kNeighbours = {1, 12, 21, 10};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        MemoryBoard board;
        InitialiseBoard(board, kComma);
        // Replaces only the four values that cell 11 reads; it has no blocked move, so its own
        // value plays no part.
        for (std::size_t m = 0; m < kNeighbours.size(); ++m) {
            board.SetText(CellField::Vs, kNeighbours[m], c.neighbours[m]);
        }
        EvaluatePolicy(board, kComma);
        EXPECT_EQ(board.GetText(CellField::Vs, 11), c.expected);
    }
}

TEST(EvaluatePolicy, ComputesEveryCellFromTheValuesShownBeforeTheSweep) {
    // The lowercase \"o\" and \"t\" are deliberate input: only the capitals are marks, so these
    // cells must be evaluated as free ones.
    static constexpr std::array<std::string_view, kGridSide> kRows = {
        "T...O.....", ".O..O..T..", "...oO.....", "...t......", "..OOO.....",
        ".....T....", ".........O", "O.........", "....O..O..", "T........T",
    };
    const std::vector<DerivedCode>& codes = DerivedPolicyCodes();
    // The fixed seed repeats the same inputs on every run with a given standard library, so a
    // failing round can be reproduced.
    std::mt19937_64 random(77);
    std::uniform_real_distribution<double> spread(-20.0, 20.0);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        ReferenceSweep reference;
        MemoryBoard board;
        for (int cell = 0; cell < kCellCount; ++cell) {
            const auto at = static_cast<std::size_t>(cell);
            const char mark = kRows[at / 10][at % 10];
            reference.marks[at] = mark == '.' ? "" : std::string(1, mark);
            reference.values[at] = Rounded15(spread(random));
            const DerivedCode& code = codes[static_cast<std::size_t>(random() % codes.size())];
            reference.probabilities[at] = code.probabilities;
            board.SetText(CellField::Policy, cell, code.letters);
        }
        // The first round uses the usual 0.9. Later rounds draw from -2 to 2, which covers
        // negative factors and factors above 1.
        reference.gamma = round == 0 ? 0.9 : Rounded15(spread(random) / 10.0);
        // Three different rewards, so that taking one for another changes the result.
        reference.rNull = -1;
        reference.rNeg = -3;
        reference.rPos = 7;
        reference.WriteTo(board);
        // The reference works on its own copy of the inputs, so it may run before the board is
        // evaluated.
        reference.Run();

        EvaluatePolicy(board, kComma);
        for (int cell = 0; cell < kCellCount; ++cell) {
            const auto at = static_cast<std::size_t>(cell);
            SCOPED_TRACE(cell);
            if (reference.marks[at] == "O") {
                EXPECT_EQ(board.GetText(CellField::Vs, cell), "OSTACOLO");
            } else if (reference.marks[at] == "T") {
                // The cell held a random number until now. Its free neighbours used that number in
                // this sweep, and only afterwards does it read 0.
                EXPECT_EQ(board.GetText(CellField::Vs, cell), "0");
            } else {
                EXPECT_EQ(Bits(Shown(board, CellField::Vs, cell)),
                          Bits(Rounded15(reference.newValues[at])));
            }
        }
        // The largest change is taken over free cells only: a terminal cell going from 19 to 0
        // does not count.
        EXPECT_EQ(Bits(Shown(board, TextField::Delta)), Bits(Rounded15(reference.largestChange)));
    }
}

// Cell 11 lies below and right of terminal cells, so no cell before it reads
// its value: cells 12 and 21 must still see the 10 it shows, not its new -1.
TEST(EvaluatePolicy, UsesNoNewValueOfTheSameSweep) {
    MemoryBoard board = BoardWithMarks({{1, "T"}, {10, "T"}});
    InitialiseBoard(board, kComma);
    board.SetText(CellField::Vs, 11, "10");
    EvaluatePolicy(board, kComma);
    EXPECT_EQ(board.GetText(CellField::Vs, 11), "-1");
    EXPECT_EQ(board.GetText(CellField::Vs, 12), "1,25");  // (-1 - 1 - 1 + 0.9 * 10 - 1) / 4
    EXPECT_EQ(board.GetText(CellField::Vs, 21), "1,25");
    // Cell 22 reads cells 12 and 21, which were 0 before the sweep. With their new 1.25 it would
    // come to (2 * 0.9 * 1.25 - 4) / 4 = -0.4375 instead.
    EXPECT_EQ(board.GetText(CellField::Vs, 22), "-1");
    EXPECT_EQ(board.GetText(CellField::Vs, 1), "0");
    // Cell 11 went from 10 to -1, a change of 11, far more than the 1.25 of cells 12 and 21.
    EXPECT_EQ(board.GetText(TextField::Delta), "11");
}

TEST(EvaluatePolicy, KeepsTheLargestChangeOfTheSweepInDelta) {
    // Both orders of a large and a small change are here, so keeping just the first or the last
    // change would fail. The pair -3 and 1 moves by 2 in opposite directions, which shows that the
    // size counts and not the sign.
    const struct {
        const char* first;
        const char* second;
        const char* delta;
    } cases[] = {
        {"-0,5", "-0,8", "0,5"},  // changes 0.5 then 0.2
        {"-0,8", "-0,5", "0,5"},  // changes 0.2 then 0.5
        {"-1", "-1", "0"},       {"-3", "1", "2"}, {"-0,7", "-1,3", "0,3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        MemoryBoard board = TwoFreeCells();
        board.SetText(CellField::Vs, 0, c.first);
        board.SetText(CellField::Vs, 1, c.second);
        EvaluatePolicy(board, kComma);
        EXPECT_EQ(board.GetText(TextField::Delta), c.delta);
        EXPECT_EQ(board.GetText(CellField::Vs, 0), "-1");
        EXPECT_EQ(board.GetText(CellField::Vs, 1), "-1");
    }
}

TEST(EvaluatePolicy, StartsDeltaAfreshWhateverItShowedBefore) {
    // The old text must neither be parsed, as \"\" and \"abc\" would fail, nor enter the maximum,
    // where 100 or 1E+308 would beat the true 0.5.
    for (const char* shown : {"", "100", "abc", "-5", "0,1", "1E+308"}) {
        SCOPED_TRACE(shown);
        MemoryBoard board = TwoFreeCells();
        board.SetText(CellField::Vs, 0, "-0,8");
        board.SetText(CellField::Vs, 1, "-0,5");
        board.SetText(TextField::Delta, shown);
        EvaluatePolicy(board, kComma);
        EXPECT_EQ(board.GetText(TextField::Delta), "0,5");
    }
}

// One free cell, cell 0, whose change is |Vs(0) + 1|; Teta decides the result.
TEST(EvaluatePolicy, StopsOnlyWhenTheDeltaShownIsStrictlyBelowTeta) {
    // A Teta of 0 or less never stops the iteration, since a change is never negative. For
    // -0.99999 the subtraction cancels the leading digits and leaves 9.99999999995449E-06 rather
    // than 1E-05, so a Teta of 1E-05 does stop it, while a Teta equal to the shown text does not.
    const struct {
        const char* value;
        const char* teta;
        const char* delta;
        bool stops;
    } cases[] = {
        {"-0,5", "0,5", "0,5", false},
        {"-0,5", "0,50000000000001", "0,5", true},
        {"-0,5", "0,6", "0,5", true},
        {"-0,9", "0,1", "0,1", false},  // the change 0.09999999999999998 is shown as 0.1
        {"-1", "0", "0", false},
        {"-1", "-1", "0", false},
        {"-1", "1E-300", "0", true},
        {"9", "9", "10", false},  // numbers compared, not texts
        {"9", "10,5", "10", true},
        {"-0,99999", "0,1", "9,99999999995449E-06", true},
        {"-0,99999", "1E-05", "9,99999999995449E-06", true},
        {"-0,99999", "9,99999999995449E-06", "9,99999999995449E-06", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.teta);
        MemoryBoard board = TwoFreeCells();
        // Turns the second cell into a terminal one, so that cell 0 alone determines Delta.
        board.SetText(CellField::Griglia, 1, "T");
        board.SetText(CellField::Vs, 0, c.value);
        board.SetText(TextField::Teta, c.teta);
        EXPECT_EQ(EvaluatePolicy(board, kComma), c.stops);
        EXPECT_EQ(board.GetText(TextField::Delta), c.delta);
    }
}

TEST(EvaluatePolicy, WritesZeroIntoTerminalCellsAndTheMarkerIntoObstacles) {
    MemoryBoard board = BoardWithMarks({{0, "T"}, {12, "O"}, {99, "T"}});
    board.SetText(TextField::Init, "-4");
    InitialiseBoard(board, kComma);
    board.SetText(CellField::Vs, 12, "typed over");
    // Its Policy text still belongs to a free cell, so the 0 expected below can only follow from
    // the mark.
    board.SetText(CellField::Griglia, 55, "T");  // marked after initialisation
    EvaluatePolicy(board, kComma);
    EXPECT_EQ(board.GetText(CellField::Vs, 0), "0");
    EXPECT_EQ(board.GetText(CellField::Vs, 99), "0");
    EXPECT_EQ(board.GetText(CellField::Vs, 55), "0");
    EXPECT_EQ(board.GetText(CellField::Vs, 12), "OSTACOLO");
    EXPECT_EQ(board.GetText(CellField::Policy, 0), "TERMINALE");
    // Evaluation leaves Policy alone, even where it no longer agrees with the mark.
    EXPECT_EQ(board.GetText(CellField::Policy, 55), "URDL");
    // A second sweep starts from the texts the first one wrote and must arrive at the same marker
    // and zeros.
    EvaluatePolicy(board, kComma);
    EXPECT_EQ(board.GetText(CellField::Vs, 12), "OSTACOLO");
    EXPECT_EQ(board.GetText(CellField::Vs, 99), "0");
}

TEST(EvaluatePolicy, OnAGridWithoutFreeCellsReadsOnlyMarksDeltaAndTeta) {
    MemoryBoard texts;
    for (int cell = 0; cell < kCellCount; ++cell) {
        texts.SetText(CellField::Griglia, cell, cell % 3 == 0 ? "O" : "T");
    }
    // These texts are no numbers, so reading one of them as a number would make the evaluation
    // fail.
    SetAll(texts, CellField::Vs, "abc");
    texts.SetText(TextField::Gamma, "abc");
    texts.SetText(TextField::RinNull, "abc");
    texts.SetText(TextField::Delta, "3");
    RecordingBoard board(texts);
    // With no free cell there is no change: Delta goes from 3 to 0, which is below the board's
    // initial Teta.
    EXPECT_TRUE(EvaluatePolicy(board, kComma));
    for (const std::string& name : board.reads()) {
        EXPECT_TRUE(name.starts_with("Griglia(") || name == "Delta" || name == "Teta") << name;
    }
    EXPECT_EQ(board.GetText(TextField::Delta), "0");
    for (int cell = 0; cell < kCellCount; ++cell) {
        EXPECT_EQ(board.GetText(CellField::Vs, cell), cell % 3 == 0 ? "OSTACOLO" : "0");
    }
    // Delta is 0 again, and 0 is not strictly below 0.
    board.SetText(TextField::Teta, "0");
    EXPECT_FALSE(EvaluatePolicy(board, kComma));
}

TEST(EvaluatePolicy, ReadsNothingOfTerminalAndObstacleCellsBeyondTheirMarks) {
    // The obstacles at 1 and 10 shut the terminal corner off from all free cells. Next to a free
    // cell, its Vs would rightly be read as that cell's successor value.
    MemoryBoard texts = BoardWithMarks({{0, "T"}, {1, "O"}, {10, "O"}});
    InitialiseBoard(texts, kComma);
    RecordingBoard board(texts);
    EvaluatePolicy(board, kComma);
    for (int cell : {0, 1, 10}) {
        EXPECT_FALSE(board.WasRead(BoxName(CellBox{CellField::Vs, cell}))) << cell;
        EXPECT_FALSE(board.WasRead(BoxName(CellBox{CellField::Policy, cell}))) << cell;
    }
    // Shows that reads of Policy are recorded at all, without which the checks above would pass
    // for nothing.
    EXPECT_TRUE(board.WasRead(BoxName(CellBox{CellField::Policy, 11})));
    for (const std::string& name : board.writes()) {
        EXPECT_TRUE(name == "Delta" || name.starts_with("Vs(")) << name;
    }
}

// A Policy text that is no code takes no move, whatever cell comes before
// it: all four probabilities 0, so its new value is 0.
TEST(EvaluatePolicy, APolicyTextThatIsNoCodeTakesNoMove) {
    // \"DR\" is no code because its letters are out of order. In the last case neither the \"U\"
    // of the terminal cell 1 nor the \"UR\" of cell 0 may carry over to cell 2.
    const struct {
        const char* name;
        std::array<const char*, 4> policies;  // of cells 0..3
        std::array<const char*, 4> marks;
        // The probabilities each of the four cells should be evaluated with; {} fills the places
        // of cells that are skipped.
        std::array<MoveProbabilities, 4> used;
    } cases[] = {
        {"no code before any code",
         {"TERMINALE", "U", "xyz", "urdl"},
         {"", "", "", ""},
         {{{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
        {"a code before it lends nothing",
         {"R", "DR", "", "L"},
         {"", "", "", ""},
         {{{0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}}}},
        {"across cells that are not evaluated",
         {"UR", "U", "OSTACOLO", "R"},
         {"", "T", "", "O"},
         {{{0.5, 0.5, 0, 0}, {}, {0, 0, 0, 0}, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReferenceSweep reference;
        MemoryBoard board;
        for (int cell = 0; cell < kCellCount; ++cell) {
            const auto at = static_cast<std::size_t>(cell);
            // Gives every cell its own value, from -3 in steps of 0.5, so that reading a wrong
            // neighbour shows. All of them are exact in binary.
            reference.values[at] = cell * 0.5 - 3;
            reference.probabilities[at] = kAll;
            board.SetText(CellField::Policy, cell, "URDL");
        }
        for (std::size_t cell = 0; cell < 4; ++cell) {
            reference.marks[cell] = c.marks[cell];
            reference.probabilities[cell] = c.used[cell];
            board.SetText(CellField::Policy, static_cast<int>(cell), c.policies[cell]);
        }
        reference.rNeg = -2;
        reference.rPos = 3;
        reference.WriteTo(board);
        reference.Run();
        EvaluatePolicy(board, kComma);
        // Covers the first row and the start of the second, where cells 10 and 11 read cells 0 and
        // 1 from below.
        for (int cell = 0; cell < 12; ++cell) {
            const auto at = static_cast<std::size_t>(cell);
            if (reference.marks[at].empty()) {
                EXPECT_EQ(Bits(Shown(board, CellField::Vs, cell)),
                          Bits(Rounded15(reference.newValues[at])))
                    << cell;
            }
        }
        // Terms of negative rewards are -0; the value still reads "0".
        for (std::size_t cell = 0; cell < 4; ++cell) {
            if (reference.marks[cell].empty() && c.used[cell] == MoveProbabilities{}) {
                EXPECT_EQ(board.GetText(CellField::Vs, static_cast<int>(cell)), "0") << cell;
            }
        }
    }
}

// Gamma 0 makes every new value -1, so a cell's change is |Vs + 1|. Cell 20
// changes by 5 and cell 80 by 10; Vs(57) fails at cell 47, the first cell
// that reads it.
MemoryBoard BoardFailingAtCell47() {
    MemoryBoard board;
    InitialiseBoard(board, kComma);
    board.SetText(TextField::Gamma, "0");
    board.SetText(CellField::Vs, 20, "4");
    board.SetText(CellField::Vs, 80, "9");
    board.SetText(CellField::Vs, 57, "abc");
    return board;
}

TEST(EvaluatePolicy, LeavesEveryValueAsItWasWhenATextFailsDuringTheSweep) {
    MemoryBoard board = BoardFailingAtCell47();
    const BoardTexts before = Snapshot(board);
    EXPECT_TRUE(IsFailure(FailureOf([&] { EvaluatePolicy(board, kComma); }),
                          CellBox{CellField::Vs, 57}, "abc", FailureReason::NotANumber));
    // The new values are held back until every cell has succeeded, whereas Delta is already
    // written while the sweep is running.
    EXPECT_EQ(ChangedBoxes(before, Snapshot(board)), std::vector<std::string>{"Delta"});
    // This is the change of cell 20, from 4 to -1. The larger change of cell 80 would come after
    // the failure at cell 47 and must not appear.
    EXPECT_EQ(board.GetText(TextField::Delta), "5");
}

TEST(EvaluatePolicy, FailsAtTheFirstFreeCellWhenGammaOrARewardIsNoNumber) {
    // Gamma is read as a real, and 1E+400 exceeds the largest double. Rewards are whole numbers
    // with a narrower range, which 99999 already leaves.
    const struct {
        TextField field;
        const char* text;
        FailureReason reason;
    } cases[] = {
        {TextField::Gamma, "abc", FailureReason::NotANumber},
        {TextField::Gamma, "", FailureReason::NotANumber},
        {TextField::Gamma, "1E+400", FailureReason::BeyondRealRange},
        {TextField::RinNull, "x", FailureReason::NotANumber},
        {TextField::RinNeg, "99999", FailureReason::BeyondWholeRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Cells 0 to 4 are obstacles: cell 5 is the first free cell.
        MemoryBoard board = BoardWithMarks({{0, "O"}, {1, "O"}, {2, "O"}, {3, "O"}, {4, "O"}});
        InitialiseBoard(board, kComma);
        // Different from the 0 expected at the end, so the test can see that Delta is reset before
        // the failing text is met.
        board.SetText(TextField::Delta, "7");
        board.SetText(c.field, c.text);
        const BoardTexts before = Snapshot(board);
        RecordingBoard recording(board);
        EXPECT_TRUE(IsFailure(FailureOf([&] { EvaluatePolicy(recording, kComma); }), c.field,
                              c.text, c.reason));
        // No Policy text of a later cell may be read, which shows that the sweep stopped at cell
        // 5.
        for (const std::string& policy : recording.ReadsOf("Policy(")) {
            EXPECT_EQ(policy, "Policy(5)");
        }
        EXPECT_EQ(ChangedBoxes(before, Snapshot(recording)), std::vector<std::string>{"Delta"});
        EXPECT_EQ(recording.GetText(TextField::Delta), "0");
    }
}

TEST(EvaluatePolicy, FailsOnTetaOnlyAfterWritingTheValuesAndDelta) {
    MemoryBoard board;
    InitialiseBoard(board, kComma);
    // Teta is needed only for the final comparison, so this text fails after the sweep is
    // complete. The call throws, yet its results stay on the board, and calling it again would
    // perform a further sweep.
    board.SetText(TextField::Teta, "abc");
    EXPECT_TRUE(IsFailure(FailureOf([&] { EvaluatePolicy(board, kComma); }), TextField::Teta, "abc",
                          FailureReason::NotANumber));
    for (int cell = 0; cell < kCellCount; ++cell) {
        EXPECT_EQ(board.GetText(CellField::Vs, cell), "-1") << cell;
    }
    EXPECT_EQ(board.GetText(TextField::Delta), "1");
}

TEST(EvaluatePolicy, FailsNamingTheCellWhoseArithmeticLeavesTheRange) {
    // In the first case cell 45 is the first to read cell 55, and 10 * 1E+308 overflows there.
    // Delta is 9 by then because cells next to cell 20 went from 0 to (10 * 4 - 4) / 4 = 9. In the
    // second, cell 0 only moves right, but the product for the cell below is still computed and
    // checked. In the third the new value fits, but its distance from the old one, about 2E+308,
    // does not.
    const struct {
        const char* name;
        std::vector<std::pair<int, const char*>> values;
        std::vector<std::pair<int, const char*>> policies;
        const char* gamma;
        int cell;
        const char* delta;
    } cases[] = {
        {"a product, at the first cell that reads the value",
         {{55, "1E+308"}, {20, "4"}},
         {},
         "10",
         45,
         "9"},
        {"a term whose probability is 0", {{10, "1E+308"}}, {{0, "R"}}, "10", 0, "0"},
        {"the change", {{0, "1E+308"}, {1, "-1E+308"}}, {{0, "R"}}, "1", 0, "0"},
        {"a negative product", {{33, "-1,5E+308"}}, {}, "-2", 23, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryBoard board;
        InitialiseBoard(board, kComma);
        board.SetText(TextField::Gamma, c.gamma);
        for (const auto& [cell, text] : c.values) {
            board.SetText(CellField::Vs, cell, text);
        }
        for (const auto& [cell, text] : c.policies) {
            board.SetText(CellField::Policy, cell, text);
        }
        const BoardTexts before = Snapshot(board);
        // The failure names the cell being evaluated, not the neighbour that holds the huge value.
        // Its text is empty because a computed result failed, not a text on the board.
        EXPECT_TRUE(IsFailure(FailureOf([&] { EvaluatePolicy(board, kComma); }),
                              CellBox{CellField::Vs, c.cell}, "",
                              FailureReason::ResultBeyondRange));
        EXPECT_EQ(ChangedBoxes(before, Snapshot(board)), std::vector<std::string>{"Delta"});
        // Holds the largest change among the cells finished before the failure, so it is 0 when
        // cell 0 itself fails.
        EXPECT_EQ(board.GetText(TextField::Delta), c.delta);
    }
}

}  // namespace
}  // namespace pi::testing
