// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PolicyImprovement.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Initialisation.h"

namespace pi::testing {
namespace {

// Cell 55 is the only free cell; its four neighbours are terminal cells and
// every other cell is an obstacle. With Gamma "1" and RinPos "0" the plain
// term of each move is the value text of the neighbour it leads to.
MemoryBoard CentreBoard(const std::array<std::string, 4>& values, const char* gamma = "1",
                        const char* rinPos = "0") {
    MemoryBoard board;
    SetAll(board, CellField::Griglia, "O");
    SetAll(board, CellField::Vs, "OSTACOLO");
    SetAll(board, CellField::Policy, "OSTACOLO");
    board.SetText(CellField::Griglia, 55, "");
    // This text is no number: all four moves lead from cell 55 to a neighbour, so its own value
    // plays no part in the scores, and a pass that converted it would fail.
    board.SetText(CellField::Vs, 55, "not read");
    board.SetText(CellField::Policy, 55, "URDL");
    // Up, right, down and left of cell 55 on the ten-wide grid: 55 - 10, 55 + 1, 55 + 10, 55 - 1.
    // The order has to stay that of the letters U, R, D, L, since values[m] is stored by the same
    // index.
    const int neighbours[4] = {45, 56, 65, 54};
    for (std::size_t m = 0; m < 4; ++m) {
        board.SetText(CellField::Griglia, neighbours[m], "T");
        board.SetText(CellField::Vs, neighbours[m], values[m]);
        board.SetText(CellField::Policy, neighbours[m], "TERMINALE");
    }
    board.SetText(TextField::Gamma, gamma);
    board.SetText(TextField::RinPos, rinPos);
    return board;
}

std::string WinnerAtCentre(const std::array<std::string, 4>& values, const char* gamma = "1",
                           const char* rinPos = "0") {
    MemoryBoard board = CentreBoard(values, gamma, rinPos);
    ImprovePolicy(board, kComma);
    return board.GetText(CellField::Policy, 55);
}

// A candidate's score is the sum of its moves' terms, each multiplied by the candidate's weight.
// For 3, 3, 0, 0 the code URDL scores 1.5, URD scores 2 and UR scores 3; U and R reach 3 as well,
// but come later and do not replace UR. Ties are judged on the rounded sums, not on exact
// arithmetic.
TEST(ImprovePolicy, ChoosesTheEarliestCandidateOfStrictlyGreatestScore) {
    const struct {
        std::array<std::string, 4> plain;  // Up, Right, Down, Left
        const char* winner;
    } cases[] = {
        {{"-1", "-1", "-1", "-1"}, "URDL"},
        // -7 * (1/3), three times, sums to -7 + 2^-50: above the -7 of "URDL".
        {{"-7", "-7", "-7", "-7"}, "URD"},
        {{"0", "5", "5", "5"}, "RDL"},
        {{"3", "3", "0", "0"}, "UR"},
        {{"5", "0", "5", "5"}, "UDL"},
        {{"5", "5", "0", "5"}, "URL"},
        {{"4", "4", "4", "1"}, "URD"},
        {{"0", "0", "0", "0"}, "URDL"},
        {{"9", "0", "9", "0"}, "UD"},
        {{"9", "0", "0", "9"}, "UL"},
        {{"0", "9", "9", "0"}, "RD"},
        {{"0", "9", "0", "9"}, "RL"},
        {{"0", "0", "9", "9"}, "DL"},
        {{"9", "0", "0", "0"}, "U"},
        {{"0", "9", "0", "0"}, "R"},
        {{"0", "0", "9", "0"}, "D"},
        {{"1", "2", "3", "4"}, "L"},
        {{"-2", "-2", "-2", "-1"}, "L"},
        // Down lies one step below -7; its weighted term rounds like the others,
        // so "UDL" ties "URL", which comes first.
        {{"-7", "-7", "-7,0000000000000009", "-7"}, "URL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain[0] + " " + c.plain[1] + " " + c.plain[2] + " " + c.plain[3]);
        EXPECT_EQ(WinnerAtCentre(c.plain), c.winner);
    }
    // The same terms formed from rewards and discounted values.
    EXPECT_EQ(WinnerAtCentre({"0", "0", "0", "0"}, "0,9", "-7"), "URD");
    // 0,5 * 10 - 2 = 3 for every move. Here 3 * (1/3) rounds to exactly 1, so the triples sum to 3
    // and lose the tie to URDL by order, where -7 let URD win.
    EXPECT_EQ(WinnerAtCentre({"10", "10", "10", "10"}, "0,5", "-2"), "URDL");
}

// The winner worked out from the plain terms, candidate by candidate.
std::string ReferenceWinner(const std::array<double, 4>& plain) {
    std::string best;
    double bestScore = 0;
    for (const DerivedCode& candidate : DerivedPolicyCodes()) {
        double score = 0;
        for (std::size_t k = 0; k < candidate.moves.size(); ++k) {
            // Being volatile, each term is stored as a double after the multiplication, so the
            // compiler cannot fuse product and sum into one operation with a single rounding. Near
            // -7 the rounding decides the winner.
            volatile double term = plain[candidate.moves[k]];
            if (candidate.moves.size() > 1) {
                term = term * candidate.weight;
            }
            score = k == 0 ? static_cast<double>(term) : score + term;
        }
        // The empty check admits the first candidate whatever its sign: with four terms of -1 it
        // scores -1, which would not beat the initial 0. After that only a strictly greater score
        // replaces the best, so ties stay with the earlier code.
        if (best.empty() || score > bestScore) {
            best = candidate.letters;
            bestScore = score;
        }
    }
    return best;
}

struct ValueText {
    const char* text;
    double value;
};

// Plays 1500 random boards from each of three pools and compares the engine's winner with
// ReferenceWinner, whose plain terms are gamma * value + reward.
TEST(ImprovePolicy, ScoresEveryCandidateWithTheRoundedArithmeticOfTheEvaluation) {
    const std::vector<ValueText> few = {{"-7", -7}, {"-1", -1}, {"0", 0}, {"5", 5}};
    const std::vector<ValueText> many = {
        {"-7", -7},         {"-1", -1},
        {"0", 0},           {"5", 5},
        {"3", 3},           {"0,1", 0.1},
        {"-0,3", -0.3},     {"2,5", 2.5},
        {"-2,71", -2.71},   {"0,333333333333333", 0.333333333333333},
        {"-3,439", -3.439}, {"1E+15", 1e15},
        {"7,7", 7.7}};
    // Values a step or two from -7, where the rounding of the weights decides.
    const std::vector<ValueText> nearSeven = {{"-7", -7},
                                              {"-7,0000000000000009", -7.0000000000000009},
                                              {"-7,0000000000000018", -7.0000000000000018},
                                              {"-6,9999999999999991", -6.9999999999999991},
                                              {"-6,9999999999999982", -6.9999999999999982}};
    // A negative factor turns the ranking round: under -1,5 the value -7 gives 10,5 and 5 gives
    // -7,5.
    const ValueText gammas[] = {{"1", 1}, {"0,9", 0.9}, {"0,3", 0.3}, {"-1,5", -1.5}};
    const struct {
        const std::vector<ValueText>* values;
        bool plainValues;  // Gamma 1 and reward 0: the plain terms are the values
    } pools[] = {{&few, false}, {&many, false}, {&nearSeven, true}};
    std::mt19937_64 random(4242);
    for (const auto& pool : pools) {
        for (int round = 0; round < 1500; ++round) {
            // The pool near -7 stays at gamma 1 and reward 0, since its neighbouring values differ
            // by about 9E-16 and another sum could round that away: doubles near -9 lie twice as
            // far apart.
            const ValueText& gamma = pool.plainValues ? gammas[0] : gammas[random() % 4];
            // Rewards run from -2 to 2. The remainder becomes an int before the subtraction; as an
            // unsigned 64-bit number, 0 - 2 would wrap round to a huge value.
            const int reward = pool.plainValues ? 0 : static_cast<int>(random() % 5) - 2;
            std::array<std::string, 4> texts;
            std::array<double, 4> plain{};
            for (std::size_t m = 0; m < 4; ++m) {
                const ValueText& value =
                    (*pool.values)[static_cast<std::size_t>(random() % pool.values->size())];
                texts[m] = value.text;
                volatile double product = gamma.value * value.value;
                plain[m] = product + reward;
            }
            SCOPED_TRACE(std::string(gamma.text) + " " + std::to_string(reward) + " " + texts[0] +
                         " " + texts[1] + " " + texts[2] + " " + texts[3]);
            ASSERT_EQ(WinnerAtCentre(texts, gamma.text, std::to_string(reward).c_str()),
                      ReferenceWinner(plain));
        }
    }
}

// One flag covers all cells, so a change at cell 0 must survive the 99 unchanged cells after it.
// The comparison is on exact text: urdl against URDL is a change, though the letters are the same.
TEST(ImprovePolicy, ReportsStableOnlyWhenNoFreeCellsPolicyTextChanges) {
    const struct {
        const char* name;
        std::vector<std::pair<int, const char*>> policies;
        bool stable;
    } cases[] = {
        {"every code already greedy", {}, true},
        {"the first cell changes, the later ones do not", {{0, "U"}}, false},
        {"the last cell changes", {{99, "RD"}}, false},
        {"the same letters in lower case", {{42, "urdl"}}, false},
        {"a marker left in a free cell", {{7, "TERMINALE"}}, false},
        {"an empty policy", {{63, ""}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryBoard texts;
        InitialiseBoard(texts, kComma);
        for (const auto& [cell, policy] : c.policies) {
            texts.SetText(CellField::Policy, cell, policy);
        }
        RecordingBoard board(texts);
        EXPECT_EQ(ImprovePolicy(board, kComma), c.stable);
        std::vector<std::string> expectedWrites;
        for (int cell = 0; cell < kCellCount; ++cell) {
            expectedWrites.push_back(BoxName(CellBox{CellField::Policy, cell}));
        }
        // Every cell is written once, in order from 0 to 99, even where its text stays the same,
        // so a write alone does not mean a change.
        EXPECT_EQ(board.writes(), expectedWrites);
        for (int cell = 0; cell < kCellCount; ++cell) {
            EXPECT_EQ(board.GetText(CellField::Policy, cell), "URDL");
        }
    }
}

TEST(ImprovePolicy, RewritesOnlyThePoliciesOfFreeCells) {
    MemoryBoard board = BoardWithGrid({
        "T........T",
        "..O.......",
        "..O..o....",
        "..........",
        "....T.....",
        "..........",
        ".......O..",
        "..........",
        "..........",
        "O.........",
    });
    // Entering a terminal cell now earns 10, so the cells beside one turn to it: from cell 1 the
    // move left leads to cell 0, and no average with another move reaches the score of L alone.
    board.SetText(TextField::RinPos, "10");
    InitialiseBoard(board, kComma);
    board.SetText(TextField::Delta, "0,5");
    board.SetEnabled(Button::Improvement, true);
    const BoardTexts before = Snapshot(board);
    EXPECT_FALSE(ImprovePolicy(board, kComma));
    for (const std::string& name : ChangedBoxes(before, Snapshot(board))) {
        EXPECT_TRUE(name.starts_with("Policy(")) << name;
    }
    EXPECT_EQ(board.GetText(CellField::Policy, 0), "TERMINALE");
    EXPECT_EQ(board.GetText(CellField::Policy, 12), "OSTACOLO");
    EXPECT_EQ(board.GetText(CellField::Policy, 44), "TERMINALE");
    EXPECT_EQ(board.GetText(CellField::Policy, 1), "L");      // into the terminal cell 0
    EXPECT_EQ(board.GetText(CellField::Policy, 34), "D");     // into the terminal cell 44
    EXPECT_EQ(board.GetText(CellField::Policy, 25), "URDL");  // "o" is a free cell
    EXPECT_TRUE(board.IsEnabled(Button::Improvement));
    EXPECT_FALSE(board.IsEnabled(Button::Evaluation));
}

// With no free cell nothing can change, so the pass counts as stable. Gamma, RinNull and the
// values hold texts that do not convert, and the pass must finish without reading them.
TEST(ImprovePolicy, OnABoardWithoutFreeCellsReadsOnlyTheMarks) {
    MemoryBoard texts;
    for (int cell = 0; cell < kCellCount; ++cell) {
        texts.SetText(CellField::Griglia, cell, cell % 2 == 0 ? "T" : "O");
    }
    texts.SetText(TextField::Gamma, "abc");
    texts.SetText(TextField::RinNull, "abc");
    SetAll(texts, CellField::Vs, "abc");
    RecordingBoard board(texts);
    EXPECT_TRUE(ImprovePolicy(board, kComma));
    EXPECT_TRUE(board.writes().empty());
    for (const std::string& name : board.reads()) {
        EXPECT_TRUE(name.starts_with("Griglia(")) << name;
    }
}

TEST(ImprovePolicy, FailsAtTheFirstFreeCellBeforeWritingAnything) {
    const struct {
        TextField field;
        const char* text;
        FailureReason reason;
        Box box;
    } cases[] = {
        {TextField::Gamma, "abc", FailureReason::NotANumber, TextField::Gamma},
        {TextField::Gamma, "1E+400", FailureReason::BeyondRealRange, TextField::Gamma},
        {TextField::RinNull, "32768", FailureReason::BeyondWholeRange, TextField::RinNull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Cell 5 is the first free cell.
        MemoryBoard board = BoardWithMarks({{0, "O"}, {1, "O"}, {2, "O"}, {3, "T"}, {4, "T"}});
        InitialiseBoard(board, kComma);
        board.SetText(c.field, c.text);
        if (c.field == TextField::RinNull) {
            // With both texts bad, the failure must name RinNull; if the discount factor were
            // converted first, it would name Gamma.
            board.SetText(TextField::Gamma, "abc");  // the outcomes come first
        }
        const BoardTexts before = Snapshot(board);
        EXPECT_TRUE(
            IsFailure(FailureOf([&] { ImprovePolicy(board, kComma); }), c.box, c.text, c.reason));
        EXPECT_TRUE(ChangedBoxes(before, Snapshot(board)).empty());
    }
}

// A failure at a late cell must leave the codes of the earlier cells as they were. The value of
// cell 57 is first needed by cell 47, whose move down leads there, when cells 0 to 46 have already
// been scored.
TEST(ImprovePolicy, WritesNoPolicyWhenThePassFailsPartWay) {
    const struct {
        const char* name;
        int failingValueCell;
        const char* value;
        const char* gamma;
        Box box;
        std::string text;
        FailureReason reason;
    } cases[] = {
        {"a value text that does not convert", 57, "abc", "0,9", CellBox{CellField::Vs, 57}, "abc",
         FailureReason::NotANumber},
        {"a product beyond the range", 55, "1E+308", "10", CellBox{CellField::Vs, 45}, "",
         FailureReason::ResultBeyondRange},
        {"a negative product beyond the range", 55, "-1E+308", "10", CellBox{CellField::Vs, 45}, "",
         FailureReason::ResultBeyondRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryBoard board;
        InitialiseBoard(board, kComma);
        SetAll(board, CellField::Policy, "D");  // every cell before the failing one would change
        // A value in cell 55 is first needed by cell 45, whose move down leads there: 10 * 1E+308
        // is beyond the largest double, about 1,8E+308. Such a failure names the cell being
        // improved, not the neighbour whose value was read.
        board.SetText(CellField::Vs, c.failingValueCell, c.value);
        board.SetText(TextField::Gamma, c.gamma);
        const BoardTexts before = Snapshot(board);
        EXPECT_TRUE(
            IsFailure(FailureOf([&] { ImprovePolicy(board, kComma); }), c.box, c.text, c.reason));
        EXPECT_TRUE(ChangedBoxes(before, Snapshot(board)).empty());
    }
    // The same overflow on the way into a terminal cell: 1E+10 * 1E+300 = 1E+310 comes from the
    // value in cell 56, and the failure still names cell 55, the free cell being scored.
    MemoryBoard centre = CentreBoard({"0", "1E+300", "0", "0"}, "1E+10");
    EXPECT_TRUE(IsFailure(FailureOf([&] { ImprovePolicy(centre, kComma); }),
                          CellBox{CellField::Vs, 55}, "", FailureReason::ResultBeyondRange));
    EXPECT_EQ(centre.GetText(CellField::Policy, 55), "URDL");
}

// A pass that failed late and is retried once the text is corrected must
// still see the policies it would have changed, not announce a stable policy.
TEST(ImprovePolicy, RetriedAfterAFailureReportsTheChangesItFound) {
    MemoryBoard board;
    InitialiseBoard(board, kComma);
    board.SetText(CellField::Vs, 1, "5");     // cells 0, 2 and 11 turn towards it
    board.SetText(CellField::Vs, 99, "abc");  // read first by cell 89
    EXPECT_TRUE(IsFailure(FailureOf([&] { ImprovePolicy(board, kComma); }),
                          CellBox{CellField::Vs, 99}, "abc", FailureReason::NotANumber));
    board.SetText(CellField::Vs, 99, "0");
    // Cell 0 still holds URDL while its winner is R, so the retry reports a change. Had the failed
    // pass stored R, the retry would compare R with R and find nothing new there.
    EXPECT_FALSE(ImprovePolicy(board, kComma));
    EXPECT_EQ(board.GetText(CellField::Policy, 0), "R");
    EXPECT_EQ(board.GetText(CellField::Policy, 2), "L");
    EXPECT_EQ(board.GetText(CellField::Policy, 11), "U");
    EXPECT_TRUE(ImprovePolicy(board, kComma));
}

}  // namespace
}  // namespace pi::testing
