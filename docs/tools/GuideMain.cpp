// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the user guide's worked example in the real window, headless, and
// writes what it shows: the pictures the guide and the README use, and the guide itself
// with every generated block between its markers rewritten from the run.
//
//   policy-iteration-guide [--pictures DIR] [--guide IN --output OUT]
//
// The worked example's world is docs/tools/WorkedExample.h.
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "commandflow/CommandFlow.h"
#include "commandflow/Notifier.h"
#include "docs/tools/WorkedExample.h"
#include "engine/Board.h"
#include "engine/BoardFields.h"
#include "engine/NumberFormat.h"
#include "tests/support/WindowClicks.h"
#include "window/Form1.h"
#include "window/Translation.h"

namespace {

using pi::Button;
using pi::CellField;
using pi::TextField;
using pi::example::InBlock;
using pi::example::kBlockFirst;
using pi::example::kBlockSide;
using pi::example::kBottomRightTerminal;
using pi::example::kTopLeftTerminal;
using pi::testing::ClickButtonAndShow;
// The threshold the guide uses: the window's own start text.
constexpr std::string_view kTeta = pi::FactsOf(TextField::Teta).startText;
// The sweeps whose values the guide shows, besides the last one.
constexpr int kSweepsShown = 3;
// More presses than this in one evaluation mean the example is broken.
constexpr int kSweepLimit = 10000;
// Bounds the rounds of one evaluation and one improvement in RunExample, which gives up with an
// error when the policy is still changing after that many.
constexpr int kImprovementLimit = 100;

// Records the messages; nothing waits for a person.
class RecordingNotifier final : public pi::Notifier {
  public:
    // The text is stored before `then` runs, and `then` runs inside this call, so the step that
    // follows a message is over as soon as the notifier returns.
    void ShowMessage(std::string_view text, pi::Continuation then) override {
        messages.emplace_back(text);
        then();
    }
    void ShowWarning(std::string_view text, pi::Continuation then) override {
        warnings.emplace_back(text);
        then();
    }

    // Both lists only grow. RunExample compares the size of `messages` before and after a press to
    // tell whether that press brought a message, and takes any entry in `warnings` as a failure.
    std::vector<std::string> messages;
    std::vector<std::string> warnings;
};

// Teta is set after the example's world is typed, so the guide's threshold holds whatever the
// world leaves there. EvaluateUntil overwrites it once more with its own.
void TypeWorld(pi::Form1& form) {
    pi::example::TypeWorld(form);
    form.SetText(TextField::Teta, kTeta);
}

using Grid = std::vector<std::string>;  // the block's texts, row by row

// Cells are visited in ascending order, so the texts come out row by row: the text of block row r
// and column c is at r * kBlockSide + c. MarkdownGrid and Place count on that order.
Grid BlockTexts(const pi::Form1& form, CellField field) {
    Grid texts;
    for (int cell = 0; cell < pi::kCellCount; ++cell) {
        if (InBlock(cell)) {
            texts.push_back(form.GetText(field, cell));
        }
    }
    return texts;
}

// Numbers right-aligned, policy codes centred.
std::string MarkdownGrid(const Grid& texts, bool numbers = true) {
    std::ostringstream out;
    out << "| row \\ column |";
    for (int column = 0; column < kBlockSide; ++column) {
        // kBlockFirst and the loop counters start from 0, the guide counts from 1. With a block
        // starting at 3, the first heading is 3 + 0 + 1 = 4.
        out << ' ' << kBlockFirst + column + 1 << " |";
    }
    out << "\n|---|";
    for (int column = 0; column < kBlockSide; ++column) {
        out << (numbers ? "---:|" : ":---:|");
    }
    out << '\n';
    for (int row = 0; row < kBlockSide; ++row) {
        out << "| **" << kBlockFirst + row + 1 << "** |";
        for (int column = 0; column < kBlockSide; ++column) {
            // The index is not checked, so the grid must hold kBlockSide * kBlockSide texts, as
            // BlockTexts returns them for a whole block.
            out << ' ' << texts[static_cast<std::size_t>(row * kBlockSide + column)] << " |";
        }
        out << '\n';
    }
    return out.str();
}

// The presses of Policy Evaluation between two improvements. `delta` and `reachedTeta` are
// overwritten after every press, so they describe the last one.
struct Evaluation {
    int sweeps = 0;
    std::string delta;  // after the last sweep
    bool reachedTeta = false;
};

// One press of Policy Improvement. `stable` is taken from the window's message and not worked out
// from `changed`.
struct Improvement {
    int changed = 0;  // cells whose policy text changed
    bool stable = false;
};

// A snapshot of the block's values taken right after the sweep with this number, counted from 1.
struct Sweep {
    int number;
    std::string delta;
    Grid values;
};

// What the run shows, for the guide.
struct Run {
    std::vector<std::string> marks;                           // Griglia, all 100
    std::vector<std::pair<TextField, std::string>> settings;  // as typed, in window order
    std::vector<Sweep> firstSweeps;  // the first sweeps of the first evaluation and its last
    Grid firstPolicy;                // after the first improvement
    std::vector<Evaluation> evaluations;
    std::vector<Improvement> improvements;
    Grid finalValues;
    Grid finalPolicy;
    // Block cells without the two terminals: the total against which the table of the run sets the
    // number of changed policies.
    int freeCells = 0;
};

// Presses the buttons as a student does: Policy Evaluation until the window
// says Delta fell below Teta, then Policy Improvement, until the policy is
// stable; with `earlySweeps`, the first improvement comes after that many
// sweeps instead. `atStep` sees the window after initialisation, after each
// evaluation and after each improvement.
std::optional<Run> RunExample(pi::Form1& form, RecordingNotifier& notifier,
                              const std::function<void(const std::string&)>& atStep,
                              std::optional<int> earlySweeps = std::nullopt) {
    Run run;
    for (int cell = 0; cell < pi::kCellCount; ++cell) {
        // The condition adds 0 or 1 per cell. A block with a side of 4 gives 16 - 2 = 14 free
        // cells.
        run.freeCells += InBlock(cell) && cell != kTopLeftTerminal && cell != kBottomRightTerminal;
    }
    // Marks and settings are read back from the window before the first press, so the guide
    // repeats what was typed and nothing that a command wrote.
    for (int cell = 0; cell < pi::kCellCount; ++cell) {
        run.marks.push_back(form.GetText(CellField::Griglia, cell));
    }
    // WhatToType lists the settings in this order.
    for (TextField field : {TextField::Init, TextField::Gamma, TextField::Teta, TextField::RinNeg,
                            TextField::RinNull, TextField::RinPos}) {
        run.settings.emplace_back(field, form.GetText(field));
    }
    ClickButtonAndShow(form, Button::Inizializza);
    atStep("initialised");
    // Each round that completes adds one entry to `evaluations` and one to `improvements`. The two
    // lists therefore have the same length in a finished run, and Figures uses one index for both.
    for (int round = 0; round < kImprovementLimit; ++round) {
        Evaluation evaluation;
        const bool early = round == 0 && earlySweeps.has_value();
        // The presses end when the window disables Evaluation or, in an early first round, when
        // the count is reached: with 3 early sweeps the test fails after the third press.
        // *earlySweeps is read only when `early` has shown that it holds a value.
        while (form.IsEnabled(Button::Evaluation) &&
               !(early && evaluation.sweeps == *earlySweeps)) {
            // Tested before the press, so exactly kSweepLimit presses are allowed and the next one
            // ends the run.
            if (evaluation.sweeps == kSweepLimit) {
                std::fprintf(stderr, "an evaluation took more than %d sweeps\n", kSweepLimit);
                return std::nullopt;
            }
            // Without this count, the Delta message of an earlier round, still in the list, could
            // be taken for the answer to this press.
            const std::size_t messagesBefore = notifier.messages.size();
            ClickButtonAndShow(form, Button::Evaluation);
            ++evaluation.sweeps;
            evaluation.delta = form.GetText(TextField::Delta);
            evaluation.reachedTeta = notifier.messages.size() > messagesBefore &&
                                     notifier.messages.back() == pi::kDeltaBelowTetaMessage;
            // One test covers both reasons to keep a sweep, so none is stored twice. An evaluation
            // of 10 sweeps leaves sweeps 1, 2, 3 and 10; one of 2 sweeps leaves 1 and 2.
            if (round == 0 && (evaluation.sweeps <= kSweepsShown || evaluation.reachedTeta)) {
                run.firstSweeps.push_back(
                    {evaluation.sweeps, evaluation.delta, BlockTexts(form, CellField::Vs)});
            }
        }
        // A normal round has to reach Teta and an early one has to stop before it, so equal flags
        // mean failure in both cases: false and false for a normal round that fell short, true and
        // true for an early one that converged too soon. A warning from any earlier press ends the
        // run as well.
        if (evaluation.reachedTeta == early || !notifier.warnings.empty()) {
            std::fprintf(stderr, "an evaluation stopped without reaching Teta\n");
            return std::nullopt;
        }
        run.evaluations.push_back(evaluation);
        atStep("evaluated " + std::to_string(run.evaluations.size()));

        // The window does not report how many policies an improvement changed, so the texts before
        // and after the press are compared cell by cell.
        const Grid before = BlockTexts(form, CellField::Policy);
        const std::size_t messagesBefore = notifier.messages.size();
        ClickButtonAndShow(form, Button::Improvement);
        const Grid after = BlockTexts(form, CellField::Policy);
        Improvement improvement;
        for (std::size_t i = 0; i < before.size(); ++i) {
            improvement.changed += before[i] != after[i];
        }
        improvement.stable = notifier.messages.size() > messagesBefore &&
                             notifier.messages.back() == pi::kPolicyStableMessage;
        run.improvements.push_back(improvement);
        // The entry was pushed just above, so a size of 1 means that this was the first
        // improvement.
        if (run.improvements.size() == 1) {
            run.firstPolicy = after;
        }
        atStep("improved " + std::to_string(run.improvements.size()));
        // This is the only exit that returns a Run, so a caller that gets one can rely on
        // finalValues and finalPolicy being filled and on at least one evaluation and one
        // improvement.
        if (improvement.stable) {
            run.finalValues = BlockTexts(form, CellField::Vs);
            run.finalPolicy = after;
            return run;
        }
    }
    std::fprintf(stderr, "the policy was not stable after %d improvements\n", kImprovementLimit);
    return std::nullopt;
}

// "4", "4 and 1", "47, 4 and 1".
std::string Counts(const std::vector<Evaluation>& evaluations, std::size_t first) {
    // Starting at `first` lets the early run leave out its first evaluation: for sweeps 3, 5 and
    // 1, a `first` of 1 gives "5 and 1". A `first` past the end gives an empty text.
    std::string out;
    for (std::size_t i = first; i < evaluations.size(); ++i) {
        if (i > first) {
            out += i + 1 == evaluations.size() ? " and " : ", ";
        }
        out += std::to_string(evaluations[i].sweeps);
    }
    return out;
}

// Row and column as the guide counts them, from 1.
std::string Place(std::size_t blockIndex) {
    // Division gives the row in the block and the remainder the column. With a side of 4, index 6
    // is row 1 and column 2 from 0, so the text names row kBlockFirst + 2 and column kBlockFirst +
    // 3.
    const int index = static_cast<int>(blockIndex);
    return "row " + std::to_string(kBlockFirst + index / kBlockSide + 1) + ", column " +
           std::to_string(kBlockFirst + index % kBlockSide + 1);
}

// The callers pass the same constants that RunExample compares with the recorded messages, so the
// guide quotes what the window said.
std::string Quoted(std::string_view message) {
    return "\u201C" + std::string(message) + "\u201D";
}

// The marks and the settings of the worked example, as a student types them.
std::string WhatToType(const Run& run) {
    int obstacles = 0;
    std::vector<std::string> terminals;
    for (std::size_t cell = 0; cell < run.marks.size(); ++cell) {
        // Marks are counted over the whole grid, not just the block. A "T" in cell 90 gives 90 /
        // 10 + 1 and 90 % 10 + 1, that is row 10, column 1.
        obstacles += run.marks[cell] == "O";
        if (run.marks[cell] == "T") {
            const int index = static_cast<int>(cell);
            terminals.push_back("row " + std::to_string(index / pi::kGridSide + 1) + ", column " +
                                std::to_string(index % pi::kGridSide + 1));
        }
    }
    // One past the block's last index from 0 is also its last row or column counted from 1: a
    // block from 3 with a side of 4 ends at 7, and the text says rows 4 to 7.
    const int last = kBlockFirst + kBlockSide;
    std::ostringstream out;
    out << "- **Griglia**: the block of rows " << kBlockFirst + 1 << " to " << last
        << " and columns " << kBlockFirst + 1 << " to " << last
        << " is the book's grid. Type `T` into ";
    for (std::size_t i = 0; i < terminals.size(); ++i) {
        out << (i == 0 ? "" : i + 1 == terminals.size() ? " and into " : ", ") << terminals[i];
    }
    // The sentence is true only of a world whose terminals all lie in the block and whose
    // obstacles all lie outside it; neither is checked here.
    out << ", leave the other " << kBlockSide * kBlockSide - static_cast<int>(terminals.size())
        << " cells of the block empty, and type `O` into every one of the " << obstacles
        << " cells outside the block. The marks, with a dot for an empty cell:\n\n"
        << "  ```text\n       ";
    // Every column takes three characters, so 10 gets one space less than the single digits. The
    // seven spaces before the heading match the indent, row number and gap that start each row
    // below.
    for (int column = 1; column <= pi::kGridSide; ++column) {
        out << (column < 10 ? "  " : " ") << column;
    }
    out << '\n';
    for (int row = 0; row < pi::kGridSide; ++row) {
        out << "  " << (row + 1 < 10 ? "  " : " ") << row + 1 << "  ";
        for (int column = 0; column < pi::kGridSide; ++column) {
            const std::string& mark =
                run.marks[static_cast<std::size_t>(row * pi::kGridSide + column)];
            out << "  " << (mark.empty() ? "." : mark);
        }
        out << '\n';
    }
    out << "  ```\n";
    std::vector<std::string> typed;
    std::vector<std::string> kept;
    // A setting counts as kept when its text equals the window's start text, even if it was typed.
    // Teta is such a case, since kTeta is that start text.
    for (const auto& [field, text] : run.settings) {
        const std::string setting =
            "**" + std::string(pi::FactsOf(field).caption) + "** `" + text + "`";
        (text == pi::FactsOf(field).startText ? kept : typed).push_back(setting);
    }
    for (const std::string& setting : typed) {
        out << "- type " << setting << '\n';
    }
    if (!kept.empty()) {
        out << "- leave as the window opens: ";
        for (std::size_t i = 0; i < kept.size(); ++i) {
            out << (i == 0 ? "" : i + 1 == kept.size() ? " and " : ", ") << kept[i];
        }
        out << ".\n";
    }
    return out.str();
}

// The first evaluation, the random policy's, run to a smaller Teta: how near
// its values then come to the book's limit.
struct Convergence {
    std::string teta;
    int sweeps = 0;
    std::vector<std::string> firstRow;  // the block's first row but its terminal
};

// The Tetas the guide compares with its own.
constexpr std::string_view kSmallerTetas[] = {"0,001", "0,00001"};

// Works in a window and with a notifier of its own, so the main run's board and messages stay
// untouched. The world's Teta is replaced before initialisation. The result is empty when the
// sweeps pass the limit or a warning comes up.
std::optional<Convergence> EvaluateUntil(std::string_view teta) {
    RecordingNotifier notifier;
    pi::Form1 form(pi::CommaFormat(), notifier);
    TypeWorld(form);
    form.SetText(TextField::Teta, teta);
    ClickButtonAndShow(form, Button::Inizializza);
    Convergence convergence{std::string(teta), 0, {}};
    // The first message ends the loop. Improvement is not pressed here, so that message is the one
    // saying that Delta fell below Teta.
    while (notifier.messages.empty()) {
        // The count goes up before the press, so when the message arrives it equals the number of
        // presses made. A warning from one press is noticed here on the next pass.
        if (++convergence.sweeps > kSweepLimit || !notifier.warnings.empty()) {
            std::fprintf(stderr, "the evaluation to Teta %s did not stop\n",
                         convergence.teta.c_str());
            return std::nullopt;
        }
        ClickButtonAndShow(form, Button::Evaluation);
    }
    // Starts at 1 to skip the terminal in the block's corner. With a block from 3 and a side of 4,
    // the corner is cell 3 * 10 + 3 = 33 and the cells read are 34, 35 and 36.
    for (int column = 1; column < kBlockSide; ++column) {
        convergence.firstRow.push_back(
            form.GetText(CellField::Vs, kBlockFirst * pi::kGridSide + kBlockFirst + column));
    }
    return convergence;
}

// Joins texts as Counts joins sweep numbers: "a", "a and b", "a, b and c". An empty list gives an
// empty text.
std::string Listed(const std::vector<std::string>& texts) {
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        out += (i == 0 ? "" : i + 1 == texts.size() ? " and " : ", ") + texts[i];
    }
    return out;
}

// Needs a run whose first evaluation reached Teta, since the last entry of firstSweeps is taken as
// its final sweep. The early run, cut short after a few sweeps, would give a wrong sentence.
std::string Limit(const Run& run, const std::vector<Convergence>& smaller) {
    const Sweep& last = run.firstSweeps.back();
    // Texts 1 to kBlockSide - 1 of the grid are the first row without its terminal, the same cells
    // that EvaluateUntil collects, so the two lists can be compared. The book's limits in the
    // sentence below are fixed text and do not follow a change of the world.
    std::vector<std::string> firstRow(last.values.begin() + 1, last.values.begin() + kBlockSide);
    std::ostringstream out;
    out << "With Teta " << kTeta << " the first evaluation stops after sweep " << last.number
        << " with " << Listed(firstRow) << " in row " << kBlockFirst + 1 << ", columns "
        << kBlockFirst + 2 << " to " << kBlockFirst + kBlockSide
        << ", short of the values the book gives for the limit, -14, -20 and -22. ";
    for (std::size_t i = 0; i < smaller.size(); ++i) {
        out << (i == 0 ? "With Teta " : "; with ") << smaller[i].teta << " it takes "
            << smaller[i].sweeps << " sweeps and ends with " << Listed(smaller[i].firstRow);
    }
    out << ".\n";
    return out.str();
}

// The generated blocks of the guide, by name.
std::map<std::string, std::string> Figures(const Run& run, const Run& early,
                                           const std::vector<Convergence>& smaller) {
    // Each key is the name in a marker of the guide. Rewrite refuses a figure without a block and
    // a block without a figure, so adding, renaming or removing a key means changing the guide as
    // well.
    std::map<std::string, std::string> figures;
    figures["limit"] = Limit(run, smaller);
    figures["what-to-type"] = WhatToType(run);
    {
        std::ostringstream out;
        for (const Sweep& sweep : run.firstSweeps) {
            // The loop variable refers into the vector, so its address equals that of the front
            // only for the first sweep. The others get a blank line before them, which Markdown
            // needs after a table.
            out << (&sweep == &run.firstSweeps.front() ? "" : "\n") << "After sweep "
                << sweep.number << ", Delta " << sweep.delta << ":\n\n"
                << MarkdownGrid(sweep.values);
        }
        figures["first-evaluation"] = out.str();
    }
    {
        std::ostringstream out;
        out << "| step | button | presses | Delta after the last sweep | what happens |\n"
            << "|---:|---|---:|---:|---|\n";
        // Every round fills two rows, so round i, from 0, has steps 2i + 1 and 2i + 2.
        int step = 0;
        for (std::size_t i = 0; i < run.evaluations.size(); ++i) {
            const Evaluation& evaluation = run.evaluations[i];
            // The row says without a test that the window reported Delta. That holds for a run
            // without early sweeps, because RunExample rejects one with an evaluation that fell
            // short of Teta.
            out << "| " << ++step << " | Policy Evaluation | " << evaluation.sweeps << " | "
                << evaluation.delta << " | the window says " << Quoted(pi::kDeltaBelowTetaMessage)
                << " |\n";
            const Improvement& improvement = run.improvements[i];
            out << "| " << ++step << " | Policy Improvement | 1 | | ";
            if (improvement.stable) {
                out << "no policy changes; the window says " << Quoted(pi::kPolicyStableMessage);
            } else {
                out << improvement.changed << " of the " << run.freeCells
                    << " free cells change their policy";
            }
            out << " |\n";
        }
        figures["run"] = out.str();
    }
    {
        std::ostringstream out;
        int sweeps = 0;
        for (const Evaluation& evaluation : run.evaluations) {
            sweeps += evaluation.sweeps;
        }
        out << "With Teta " << kTeta << " the run takes " << run.evaluations.size()
            << " evaluations of " << Counts(run.evaluations, 0) << " sweeps (" << sweeps
            << " presses of Policy Evaluation in all) and " << run.improvements.size()
            << " presses of Policy Improvement, the last of which finds the policy stable.\n";
        figures["summary"] = out.str();
    }
    {
        // The block looks the same turned half round, so each cell's value
        // equals that of its mirror cell; the texts show where rounding
        // made them part.
        const Grid& values = run.firstSweeps.back().values;
        std::ostringstream out;
        std::size_t parted = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Turning the block half round reverses the order of its texts. With 16 of them, 0
            // pairs with 15 and 5 with 10; the test i < mirror then takes each pair once.
            const std::size_t mirror = values.size() - 1 - i;
            if (i < mirror && values[i] != values[mirror]) {
                // Only the first differing pair is written out, while `parted` goes on counting
                // the others for the closing sentence.
                if (parted++ == 0) {
                    out << "After sweep " << run.firstSweeps.back().number << ", " << Place(i)
                        << " shows " << values[i] << " and its mirror cell, " << Place(mirror)
                        << ", shows " << values[mirror] << ".";
                }
            }
        }
        // With no differing pair nothing has been written yet, so this case needs a full sentence.
        // The other two continue the one the loop wrote, hence their leading space.
        if (parted == 0) {
            out << "After sweep " << run.firstSweeps.back().number
                << ", every cell shows the same text as its mirror cell.";
        } else if (parted == 1) {
            out << " Of the " << values.size() / 2 << " pairs of mirror cells, it is the only one"
                << " whose texts differ.";
        } else {
            out << " " << parted << " of the " << values.size() / 2
                << " pairs of mirror cells have texts that differ.";
        }
        figures["mirror"] = out.str() + "\n";
    }
    figures["first-policy"] = MarkdownGrid(run.firstPolicy, false);
    figures["final-values"] = MarkdownGrid(run.finalValues);
    figures["final-policy"] = MarkdownGrid(run.finalPolicy, false);

    {
        std::ostringstream out;
        std::vector<std::string> changes;
        // Both grids come from BlockTexts, so equal indexes mean the same cell, and Place turns
        // the index into the guide's numbering.
        for (std::size_t i = 0; i < run.finalPolicy.size(); ++i) {
            if (run.firstPolicy[i] != run.finalPolicy[i]) {
                changes.push_back(Place(i) + " (" + run.firstPolicy[i] + " became " +
                                  run.finalPolicy[i] + ")");
            }
        }
        if (changes.empty()) {
            out << "The final policy is the policy of the first improvement.\n";
        } else {
            out << "The final policy differs from that of the first improvement in "
                << changes.size() << (changes.size() == 1 ? " cell: " : " cells: ");
            for (std::size_t i = 0; i < changes.size(); ++i) {
                if (i > 0) {
                    out << (i + 1 == changes.size() ? " and " : ", ");
                }
                out << changes[i];
            }
            out << ".\n";
        }
        figures["policy-changes"] = out.str();
    }
    {
        // The first evaluation and improvement of the early run are told in the opening sentences,
        // so the counts after them subtract 1 and the list of sweeps starts at index 1.
        const int sweeps = early.evaluations.front().sweeps;
        std::ostringstream out;
        out << "Press **Inizializza Sistema**, press **Policy Evaluation** " << sweeps
            << (sweeps == 1 ? " time" : " times")
            << " and then **Policy Improvement** straight away. The policy is then:\n\n"
            << MarkdownGrid(early.firstPolicy, false) << "\nIt is "
            << (early.firstPolicy == run.firstPolicy ? "the same policy" : "not the policy")
            << " that the first improvement gives after " << run.evaluations.front().sweeps
            << " sweeps. From there the run takes " << early.evaluations.size() - 1
            << " more evaluations, of " << Counts(early.evaluations, 1) << " sweeps, and "
            << early.improvements.size() - 1
            << " more presses of Policy Improvement, and it ends with "
            << (early.finalPolicy == run.finalPolicy ? "the same" : "a different")
            << " final policy.\n";
        figures["early"] = out.str();
    }
    return figures;
}

// Replaces the text between each "<!-- generated: NAME -->" and the next
// "<!-- end generated -->" with the figure of that name. Every figure must
// have its place and every place its figure.
std::optional<std::string> Rewrite(const std::string& guide,
                                   const std::map<std::string, std::string>& figures) {
    constexpr std::string_view kBegin = "<!-- generated: ";
    constexpr std::string_view kBeginClose = " -->";
    constexpr std::string_view kEnd = "<!-- end generated -->";
    std::string out;
    std::map<std::string, int> placed;
    // Start of the guide's text that has not been copied to `out` yet.
    std::size_t at = 0;
    while (true) {
        const std::size_t begin = guide.find(kBegin, at);
        if (begin == std::string::npos) {
            out += guide.substr(at);
            break;
        }
        const std::size_t nameStart = begin + kBegin.size();
        const std::size_t nameEnd = guide.find(kBeginClose, nameStart);
        const std::size_t end = guide.find(kEnd, nameStart);
        // The end marker itself finishes with " -->". When a begin marker lacks its own close, the
        // search finds that one or a later one, past `end`, and the last comparison catches it.
        if (nameEnd == std::string::npos || end == std::string::npos || nameEnd > end) {
            std::fprintf(stderr, "the guide has a generated block without its end marker\n");
            return std::nullopt;
        }
        const std::string name = guide.substr(nameStart, nameEnd - nameStart);
        const auto figure = figures.find(name);
        if (figure == figures.end()) {
            std::fprintf(stderr, "the guide has a block '%s' that nothing generates\n",
                         name.c_str());
            return std::nullopt;
        }
        // A name may occur in several blocks; each gets the same text.
        ++placed[name];
        const std::size_t contentStart = nameEnd + kBeginClose.size();
        // Copies everything up to and including the begin marker. The old content is skipped and
        // the end marker written again, so the markers survive and the result can serve as input
        // for the next run.
        out += guide.substr(at, contentStart - at);
        out += "\n" + figure->second + "\n";
        out += kEnd;
        at = end + kEnd.size();
    }
    // The other half of the check: a figure that met no block is an error, so a marker deleted
    // from the guide does not go unnoticed.
    for (const auto& [name, text] : figures) {
        if (placed[name] == 0) {
            std::fprintf(stderr, "the guide has no block '%s'\n", name.c_str());
            return std::nullopt;
        }
    }
    return out;
}

// QPixmap::save picks the image format from the path's suffix, so the callers' paths end in
// ".png".
bool SavePicture(const QPixmap& picture, const std::string& path) {
    if (!picture.save(QString::fromStdString(path))) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}

// The warning an empty Gamma brings, as the window shows it: its own
// message box at the size it takes, grabbed while it is open and then closed
// with its OK button.
bool RenderWarning(const std::string& directory) {
    // Built without a notifier, unlike the other windows here: a recorder would answer the warning
    // at once and leave no box to grab.
    pi::Form1 form(pi::CommaFormat());
    TypeWorld(form);
    form.SetText(TextField::Gamma, "");  // the text deleted and nothing typed
    form.show();
    ClickButtonAndShow(form, Button::Inizializza);

    bool saved = false;
    bool shown = false;
    QTimer poll;
    // The click on Evaluation does not return while the box is open. The box runs an event loop of
    // its own, and this timer fires inside it, grabs the box and closes it, which lets the click
    // return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A tick may come before the box exists or is visible; it does nothing and the next one
        // looks again. `shown` keeps later ticks from taking a second picture.
        if (box == nullptr || !box->isVisible() || shown) {
            return;
        }
        shown = true;
        saved = SavePicture(box->grab(), directory + "/guide-warning.png");
        box->button(QMessageBox::Ok)->click();
    });
    // Has to start before the click, because nothing after the click runs until the box is closed.
    poll.start(10);
    ClickButtonAndShow(form, Button::Evaluation);
    poll.stop();
    // Tells a box that did not appear from a picture that could not be saved, which SavePicture
    // has already reported.
    if (!shown) {
        std::fprintf(stderr, "an empty Gamma showed no warning\n");
        return false;
    }
    return saved;
}

// Binary mode keeps the line ends as they are in the file. `text` is left alone when the file
// cannot be opened.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    std::ostringstream content;
    // An empty file sets the fail bit of `content`, as nothing is inserted; its text is then empty
    // and the function still succeeds.
    content << in.rdbuf();
    text = content.str();
    return true;
}

// The stream is closed before it is tested, so an error in writing out the last buffer is seen
// too. A failed open also ends up in that test, since the stream stays in its failed state.
bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// Status 2 marks a wrong command line; a run that fails ends with 1.
int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--pictures DIR] [--guide IN --output OUT]\n", program);
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string pictures;
    std::string guideIn;
    std::string guideOut;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Every option takes a value, so an option in last place is an error. This test is also
        // what keeps argv[++i] below within the arguments.
        if (i + 1 == argc) {
            return Usage(argv[0]);
        }
        if (option == "--pictures") {
            pictures = argv[++i];
        } else if (option == "--guide") {
            guideIn = argv[++i];
        } else if (option == "--output") {
            guideOut = argv[++i];
        } else {
            return Usage(argv[0]);
        }
    }
    // --guide and --output go together, and at least one of the two jobs must be asked for:
    // --output alone makes the first comparison true and ends in the usage line.
    if (guideIn.empty() != guideOut.empty() || (pictures.empty() && guideIn.empty())) {
        return Usage(argv[0]);
    }

    // Built after the options are read, so a wrong command line is answered without a display.
    // Qt's own options do not get this far; the platform has to be chosen through the environment.
    QApplication application(argc, argv);
    // The pictures show the window as an Italian user sees it.
    pi::InstallTranslation(QLocale(QLocale::Italian, QLocale::Italy));
    RecordingNotifier notifier;
    // The comma format is fixed, whatever the system's locale, and the texts in kSmallerTetas are
    // written for it.
    pi::Form1 form(pi::CommaFormat(), notifier);
    TypeWorld(form);
    if (!pictures.empty()) {
        form.show();
        QCoreApplication::processEvents();
    }
    // Collects the result of all pictures. &= on a bool still evaluates its right side, so one
    // failed picture does not keep the next from being tried.
    bool picturesSaved = true;
    const auto atStep = [&](const std::string& step) {
        if (pictures.empty()) {
            return;
        }
        // Lets the window repaint with the new texts before it is grabbed.
        QCoreApplication::processEvents();
        if (step == "initialised") {
            picturesSaved &= SavePicture(form.grab(), pictures + "/guide-initialised.png");
        } else if (step == "evaluated 1") {
            picturesSaved &= SavePicture(form.grab(), pictures + "/guide-first-evaluation.png");
        }
    };
    // Has to come before RunExample, whose first press initialises the board.
    if (!pictures.empty()) {
        picturesSaved &= SavePicture(form.grab(), pictures + "/guide-world.png");
    }
    const std::optional<Run> run = RunExample(form, notifier, atStep);
    if (!run) {
        return 1;
    }
    if (!pictures.empty()) {
        QCoreApplication::processEvents();
        picturesSaved &= SavePicture(form.grab(), pictures + "/guide-final.png");
        picturesSaved &= RenderWarning(pictures);
    }
    // A missing picture ends the program before the guide is touched.
    if (!picturesSaved) {
        return 1;
    }

    if (!guideIn.empty()) {
        std::string guide;
        if (!ReadFile(guideIn, guide)) {
            return 1;
        }
        // The same world, improved early: the point of the book's example.
        RecordingNotifier earlyNotifier;
        // A fresh window and notifier are needed: the first board is at the end of its run, and
        // RunExample judges a run by the messages and warnings in its notifier.
        pi::Form1 earlyForm(pi::CommaFormat(), earlyNotifier);
        TypeWorld(earlyForm);
        const std::optional<Run> early = RunExample(
            earlyForm, earlyNotifier, [](const std::string&) {}, kSweepsShown);
        if (!early) {
            return 1;
        }
        std::vector<Convergence> smaller;
        for (const std::string_view teta : kSmallerTetas) {
            const std::optional<Convergence> convergence = EvaluateUntil(teta);
            if (!convergence) {
                return 1;
            }
            smaller.push_back(*convergence);
        }
        // The guide was read whole and is rewritten in memory, so the output file is opened only
        // once every block has its figure. A failed rewrite leaves an existing output as it was,
        // and IN and OUT may be the same path.
        const std::optional<std::string> rewritten = Rewrite(guide, Figures(*run, *early, smaller));
        if (!rewritten || !WriteFile(guideOut, *rewritten)) {
            return 1;
        }
    }
    return 0;
}
