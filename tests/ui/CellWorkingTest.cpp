// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a cell's working, the next sweep's terms and the next
// improvement's scores, in English and, translated by the page's table, in
// Italian, over one small corner of a board.

#include "ui/CellWorking.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Box.h"
#include "engine/MemoryBoard.h"
#include "tests/ui/UiTestSupport.h"

namespace pi::testing {
namespace {

// The top left corner: cell 0 free, with the border above and to its left,
// a terminal cell to its right and an obstacle below; its policy takes U
// and R, each with probability 0,5.
MemoryBoard Corner() {
    MemoryBoard board;
    // Number texts use a decimal comma because the test reads this board with kComma. At 0,5,
    // Gamma halves the value a move leads to before its reward is added.
    board.SetText(TextField::Gamma, "0,5");
    // No expected text quotes this reward: each move from cell 0 either stays put, at -2, or
    // enters the terminal cell, at 10. The terms of -1 in the expected scores come from 0,5·2 - 2
    // instead, so they don't show that this box was read.
    board.SetText(TextField::RinNull, "-1");
    board.SetText(TextField::RinNeg, "-2");
    board.SetText(TextField::RinPos, "10");
    // Cells are numbered from 0 along the rows, while the texts count rows and columns from 1, so
    // cell 1 is quoted as row 1, column 2. Cell 0 gets no Griglia text, and the expected texts
    // treat it as free.
    board.SetText(CellField::Griglia, 1, "T");
    // Cell 10 lies directly below cell 0, as a row holds ten cells. D from cell 0 therefore meets
    // this obstacle and stays.
    board.SetText(CellField::Griglia, 10, "O");
    // The value of cell 0 counts for the moves that stay, here U, D and L, and it is also the
    // value shown that the sweep's change is measured from.
    board.SetText(CellField::Vs, 0, "2");
    // With 0 here the term of R is its reward alone: 0,5·0 + 10 = 10 in the scores, and 5 in the
    // sweep once weighted by 0,5.
    board.SetText(CellField::Vs, 1, "0");
    // Only the sweep texts quote these probabilities. U gives (0,5·2 - 2)·0,5 = -0,5 and R gives
    // 5, so the sum is 4,5, which is 2,5 away from the old value 2. D and L have probability 0 and
    // leave the sum as it is.
    board.SetText(CellField::Policy, 0, "UR");
    // Returned by value, so each row changes a board of its own and no change reaches another row.
    return board;
}

// Picks the function under test: Sweep calls SweepWorkingText, Scores calls ImprovementScoresText.
enum class Working { Sweep, Scores };

// One case: the changes to make on the corner, the question to ask and the whole answer expected.
// The rows fill the members by position, so a new or moved member means editing each row.
struct WorkingRow {
    const char* name;
    // Changes the wording and the quotation marks only. Box names such as Gamma and Rinforzo
    // Negativo, and the decimal comma, are the same in both languages.
    Language language;
    Working working;
    int cell;
    // Texts changed on the corner: the cell's box and its text.
    std::vector<std::pair<CellBox, const char*>> cells;
    // Texts changed that belong to the whole board, not to a cell. Gamma "2" with 1E308 in cell 1
    // makes R compute 2·1E308, beyond the largest double, so the working stops at R after U has
    // given (2·2 - 2)·0,5 = 1.
    std::vector<std::pair<TextField, const char*>> fields;
    // The complete text, with a line break between lines and none after the last.
    const char* text;
};

// A score averages the terms of a code's moves. With U, D and L at -1 and R at 10, URDL gives 7/4
// = 1,75, UR gives 4,5 and R alone wins with 10. The stopped rows differ in how much is still
// shown: a bad value in cell 0 leaves all four moves unread, a bad Rinforzo Positivo leaves only R
// unread, and an overflow keeps the terms found before it. A text that is no policy code stops
// nothing: the new value is 0, and the change from 2 is shown without a sign, as 2.
const WorkingRow kRows[] = {
    {"sweep of a free cell, English",
     Language::English,
     Working::Sweep,
     0,
     {},
     {},
     "The next sweep, (g·v + r)·p for each move:\n"
     "g = 0,5 (Gamma)\n"
     "U stays: the border, reward -2 (Rinforzo Negativo), value 2, probability 0,5: term -0,5, "
     "sum -0,5\n"
     "R to “V(s), row 1, column 2”, reward 10 (Rinforzo Positivo), value 0, probability 0,5: "
     "term 5, sum 4,5\n"
     "D stays: an obstacle, reward -2 (Rinforzo Negativo), value 2, probability 0: term 0, sum "
     "4,5\n"
     "L stays: the border, reward -2 (Rinforzo Negativo), value 2, probability 0: term 0, sum "
     "4,5\n"
     "New value: 4,5, a change of 2,5 from the value shown"},
    {"sweep of a free cell, Italian",
     Language::Italian,
     Working::Sweep,
     0,
     {},
     {},
     "Il prossimo passaggio, (g·v + r)·p per ogni mossa:\n"
     "g = 0,5 (Gamma)\n"
     "U resta: il bordo, ricompensa -2 (Rinforzo Negativo), valore 2, probabilità 0,5: termine "
     "-0,5, somma -0,5\n"
     "R verso «V(s), riga 1, colonna 2», ricompensa 10 (Rinforzo Positivo), valore 0, "
     "probabilità 0,5: termine 5, somma 4,5\n"
     "D resta: un ostacolo, ricompensa -2 (Rinforzo Negativo), valore 2, probabilità 0: termine "
     "0, somma 4,5\n"
     "L resta: il bordo, ricompensa -2 (Rinforzo Negativo), valore 2, probabilità 0: termine 0, "
     "somma 4,5\n"
     "Nuovo valore: 4,5, una variazione di 2,5 dal valore mostrato"},
    {"scores of a free cell, English",
     Language::English,
     Working::Scores,
     0,
     {},
     {},
     "The next improvement, g·v + r for each move:\n"
     "g = 0,5 (Gamma)\n"
     "U stays: the border, reward -2 (Rinforzo Negativo), value 2: term -1\n"
     "R to “V(s), row 1, column 2”, reward 10 (Rinforzo Positivo), value 0: term 10\n"
     "D stays: an obstacle, reward -2 (Rinforzo Negativo), value 2: term -1\n"
     "L stays: the border, reward -2 (Rinforzo Negativo), value 2: term -1\n"
     "Scores, each code’s terms weighted by its probabilities:\n"
     "URDL: 1,75\n"
     "URD: 2,66666666666667\n"
     "URL: 2,66666666666667\n"
     "UDL: -1\n"
     "RDL: 2,66666666666667\n"
     "UR: 4,5\n"
     "UD: -1\n"
     "UL: -1\n"
     "RD: 4,5\n"
     "RL: 4,5\n"
     "DL: -1\n"
     "U: -1\n"
     "R: 10\n"
     "D: -1\n"
     "L: -1\n"
     "Winner, the first with the greatest score: R"},
    {"scores of a free cell, Italian",
     Language::Italian,
     Working::Scores,
     0,
     {},
     {},
     "Il prossimo miglioramento, g·v + r per ogni mossa:\n"
     "g = 0,5 (Gamma)\n"
     "U resta: il bordo, ricompensa -2 (Rinforzo Negativo), valore 2: termine -1\n"
     "R verso «V(s), riga 1, colonna 2», ricompensa 10 (Rinforzo Positivo), valore 0: termine "
     "10\n"
     "D resta: un ostacolo, ricompensa -2 (Rinforzo Negativo), valore 2: termine -1\n"
     "L resta: il bordo, ricompensa -2 (Rinforzo Negativo), valore 2: termine -1\n"
     "Punteggi, i termini di ogni codice pesati con le sue probabilità:\n"
     "URDL: 1,75\n"
     "URD: 2,66666666666667\n"
     "URL: 2,66666666666667\n"
     "UDL: -1\n"
     "RDL: 2,66666666666667\n"
     "UR: 4,5\n"
     "UD: -1\n"
     "UL: -1\n"
     "RD: 4,5\n"
     "RL: 4,5\n"
     "DL: -1\n"
     "U: -1\n"
     "R: 10\n"
     "D: -1\n"
     "L: -1\n"
     "Vincitore, il primo con il punteggio più alto: R"},
    {"sweep of an obstacle, English",
     Language::English,
     Working::Sweep,
     10,
     {},
     {},
     "Not computed: the cell is an obstacle."},
    {"sweep of an obstacle, Italian",
     Language::Italian,
     Working::Sweep,
     10,
     {},
     {},
     "Non calcolata: la cella è un ostacolo."},
    {"scores of a terminal cell, English",
     Language::English,
     Working::Scores,
     1,
     {},
     {},
     "Not computed: the cell is a terminal cell."},
    {"scores of a terminal cell, Italian",
     Language::Italian,
     Working::Scores,
     1,
     {},
     {},
     "Non calcolata: la cella è terminale."},
    {"a value that is no number, English",
     Language::English,
     Working::Sweep,
     0,
     {{CellBox{CellField::Vs, 0}, "abc"}},
     {},
     "The next sweep, (g·v + r)·p for each move:\n"
     "U stays: the border, not read\n"
     "R to “V(s), row 1, column 2”, not read\n"
     "D stays: an obstacle, not read\n"
     "L stays: the border, not read\n"
     "It stops here: The text “\u2068abc\u2069” in the box “V(s), row 1, column 1” is not a "
     "number: write a number such as 0,9 instead."},
    {"a value that is no number, Italian",
     Language::Italian,
     Working::Scores,
     0,
     {{CellBox{CellField::Vs, 0}, "abc"}},
     {},
     "Il prossimo miglioramento, g·v + r per ogni mossa:\n"
     "U resta: il bordo, non letta\n"
     "R verso «V(s), riga 1, colonna 2», non letta\n"
     "D resta: un ostacolo, non letta\n"
     "L resta: il bordo, non letta\n"
     "Si ferma qui: Il testo «\u2068abc\u2069» nella casella «V(s), riga 1, colonna 1» non è un "
     "numero: serve un numero come 0,9."},
    {"a reward that is no number",
     Language::English,
     Working::Sweep,
     0,
     {},
     {{TextField::RinPos, "dieci"}},
     "The next sweep, (g·v + r)·p for each move:\n"
     "U stays: the border, reward -2 (Rinforzo Negativo), value 2, probability 0,5\n"
     "R to “V(s), row 1, column 2”, not read\n"
     "D stays: an obstacle, reward -2 (Rinforzo Negativo), value 2, probability 0\n"
     "L stays: the border, reward -2 (Rinforzo Negativo), value 2, probability 0\n"
     "It stops here: The text “\u2068dieci\u2069” in the box “Rinforzo Positivo” is "
     "not a number: write a whole number from -32768 to 32767 instead."},
    {"a policy that is no code, shown visible",
     Language::English,
     Working::Sweep,
     0,
     {{CellBox{CellField::Policy, 0}, "UR\u202E"}},
     {},
     "The next sweep, (g·v + r)·p for each move:\n"
     "The text “\u2068UR<U+202E>\u2069” in “Policy, row 1, column 1” is no policy code: every "
     "probability is 0.\n"
     "g = 0,5 (Gamma)\n"
     "U stays: the border, reward -2 (Rinforzo Negativo), value 2, probability 0: term 0, sum "
     "0\n"
     "R to “V(s), row 1, column 2”, reward 10 (Rinforzo Positivo), value 0, probability 0: term "
     "0, sum 0\n"
     "D stays: an obstacle, reward -2 (Rinforzo Negativo), value 2, probability 0: term 0, sum "
     "0\n"
     "L stays: the border, reward -2 (Rinforzo Negativo), value 2, probability 0: term 0, sum "
     "0\n"
     "New value: 0, a change of 2 from the value shown"},
    {"an overflow after the first term",
     Language::English,
     Working::Sweep,
     0,
     {{CellBox{CellField::Vs, 1}, "1E308"}},
     {{TextField::Gamma, "2"}},
     "The next sweep, (g·v + r)·p for each move:\n"
     "g = 2 (Gamma)\n"
     "U stays: the border, reward -2 (Rinforzo Negativo), value 2, probability 0,5: term "
     "1, sum 1\n"
     "R to “V(s), row 1, column 2”, reward 10 (Rinforzo Positivo), value 1E+308, "
     "probability 0,5\n"
     "D stays: an obstacle, reward -2 (Rinforzo Negativo), value 2, probability 0\n"
     "L stays: the border, reward -2 (Rinforzo Negativo), value 2, probability 0\n"
     "It stops here: The calculation for the box “V(s), row 1, column 1” gave a result too "
     "large for a number: values nearer to zero in Gamma and in V(s) avoid it."},
    {"an overflow among the scores",
     Language::English,
     Working::Scores,
     0,
     {{CellBox{CellField::Vs, 1}, "1E308"}},
     {{TextField::Gamma, "2"}},
     "The next improvement, g·v + r for each move:\n"
     "g = 2 (Gamma)\n"
     "U stays: the border, reward -2 (Rinforzo Negativo), value 2: term 2\n"
     "R to “V(s), row 1, column 2”, reward 10 (Rinforzo Positivo), value 1E+308\n"
     "D stays: an obstacle, reward -2 (Rinforzo Negativo), value 2\n"
     "L stays: the border, reward -2 (Rinforzo Negativo), value 2\n"
     "It stops here: The calculation for the box “V(s), row 1, column 1” gave a result too "
     "large for a number: values nearer to zero in Gamma and in V(s) avoid it."},
};

// Has no state of its own; it only ties the test to WorkingRow, and each run builds its board
// afresh.
class ShowsTheCellsWorking : public ::testing::TestWithParam<WorkingRow> {};

// Runs once for each row: corner, row's changes, language, then the text compared as a whole.
TEST_P(ShowsTheCellsWorking, InTheUsersLanguage) {
    const WorkingRow& row = GetParam();
    MemoryBoard board = Corner();
    // Applied after Corner has filled the board, so a row's text replaces the corner's, as "abc"
    // replaces the 2 in cell 0.
    for (const auto& [box, text] : row.cells) {
        board.SetText(box.field, box.cell, text);
    }
    for (const auto& [field, text] : row.fields) {
        board.SetText(field, text);
    }
    // The calls below take no language argument, so this object must exist before them. It needs a
    // name: an unnamed temporary would be destroyed at the end of this statement, before the text
    // is built.
    const UsingLanguage language(row.language);
    // Whatever isn't Sweep is taken as Scores, so a third Working would need its own branch here.
    // kComma is passed whatever the row's language.
    const std::string shown = row.working == Working::Sweep
                                  ? SweepWorkingText(board, kComma, row.cell)
                                  : ImprovementScoresText(board, kComma, row.cell);
    // The std::string on the left makes this a comparison of contents, not of pointers.
    EXPECT_EQ(shown, row.text);
}

// GoogleTest wants test names that are unique and made of letters, digits and underscores. The
// rows' names hold spaces and commas, so they can't serve unchanged, and RowName supplies the
// names instead.
INSTANTIATE_TEST_SUITE_P(CellWorkingTest, ShowsTheCellsWorking, ::testing::ValuesIn(kRows),
                         RowName{});

}  // namespace
}  // namespace pi::testing
