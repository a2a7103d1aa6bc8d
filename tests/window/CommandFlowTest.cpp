/*
 * Drives the initialise, evaluation and improvement commands on a board held in memory and checks
 * which buttons they leave enabled and which messages they show. A board is first filled with
 * texts that force a known outcome, then given its starting flags, and only then is the command
 * run. One table covers the transitions of a run, another the failures that must leave the flags
 * as they were. Between them, a test checks the flag that a closing step must not touch. All
 * commands read and write numbers in the comma format.
 */
#include "window/CommandFlow.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/CommandFailure.h"
#include "engine/Initialisation.h"
#include "engine/MemoryBoard.h"
#include "engine/PolicyEvaluation.h"
#include "tests/window/RecordingNotifier.h"

namespace pi::testing {
namespace {

const NumberFormat kComma = CommaFormat();

enum class Click { Inizializza, Evaluation, Improvement };

// Initialising takes no notifier, so only the other two commands can show a message through the
// one passed in.
void RunClick(Click click, Board& board, Notifier& notifier) {
    switch (click) {
        case Click::Inizializza:
            RunInitialiseCommand(board, kComma);
            break;
        case Click::Evaluation:
            RunEvaluationCommand(board, kComma, notifier);
            break;
        case Click::Improvement:
            RunImprovementCommand(board, kComma, notifier);
            break;
    }
}

// Boards on which the body of a command gives a known result.
void StartTexts(MemoryBoard&) {}

void Initialised(MemoryBoard& board) {
    InitialiseBoard(board, kComma);
}

// The first sweep changes every value by 1, far from Teta "0,1".
void SweepGoesOn(MemoryBoard& board) {
    Initialised(board);
}

// The first sweep changes values by 1, which is below a Teta of 5, so the evaluation ends here
// with its message.
void SweepStops(MemoryBoard& board) {
    board.SetText(TextField::Teta, "5");
    Initialised(board);
}

// With every value equal, "URDL" stays the best policy everywhere.
void PolicyStays(MemoryBoard& board) {
    Initialised(board);
}

// After one sweep, the neighbours of a terminal cell prefer the move into it.
void PolicyChanges(MemoryBoard& board) {
    // Cells are numbered from 0 along the rows of ten, so 5 is row 1, column 6. The mark is set
    // first so that the initialisation already sees it.
    board.SetText(CellField::Griglia, 5, "T");
    Initialised(board);
    // Calls the body of the evaluation directly, which needs no notifier and leaves the
    // improvement with values that already differ.
    EvaluatePolicy(board, kComma);
}

// One row: the board is prepared, set to `from` and clicked, and must end in `to`. An empty
// `message` means that nothing may be shown.
struct Transition {
    std::string_view name;
    Flags from;
    Click click;
    std::function<void(MemoryBoard&)> prepare;
    Flags to;
    std::optional<std::string_view> message;
    Flags flagsWhileOpen;  // only when there is a message
};

TEST(CommandFlowTest, EveryTransitionOfARunWithItsMessage) {
    // A sweep that stops ends in kAwaitImprovement from either start, but the flags differ while
    // its message is open: none is enabled after a first sweep, while after a later one
    // Improvement already is.
    const Transition transitions[] = {
        {"initialise",
         kAwaitInitialise,
         Click::Inizializza,
         StartTexts,
         kAwaitEvaluation,
         std::nullopt,
         {}},
        {"first sweep goes on",
         kAwaitEvaluation,
         Click::Evaluation,
         SweepGoesOn,
         kEvaluateOrImprove,
         std::nullopt,
         {}},
        {"first sweep stops", kAwaitEvaluation, Click::Evaluation, SweepStops, kAwaitImprovement,
         kDeltaBelowTetaMessage, kNoButton},
        {"later sweep goes on",
         kEvaluateOrImprove,
         Click::Evaluation,
         SweepGoesOn,
         kEvaluateOrImprove,
         std::nullopt,
         {}},
        {"later sweep stops", kEvaluateOrImprove, Click::Evaluation, SweepStops, kAwaitImprovement,
         kDeltaBelowTetaMessage, kAwaitImprovement},
        {"early improvement changes",
         kEvaluateOrImprove,
         Click::Improvement,
         PolicyChanges,
         kAwaitEvaluation,
         std::nullopt,
         {}},
        {"early improvement stable", kEvaluateOrImprove, Click::Improvement, PolicyStays,
         kAwaitInitialise, kPolicyStableMessage, kNoButton},
        {"improvement changes",
         kAwaitImprovement,
         Click::Improvement,
         PolicyChanges,
         kAwaitEvaluation,
         std::nullopt,
         {}},
        {"improvement stable", kAwaitImprovement, Click::Improvement, PolicyStays, kAwaitInitialise,
         kPolicyStableMessage, kNoButton},
    };
    for (const Transition& transition : transitions) {
        SCOPED_TRACE(std::string(transition.name));
        MemoryBoard board;
        transition.prepare(board);
        // Set after the preparation, so that the row starts from these flags whatever the
        // preparation did to the board.
        SetFlags(board, transition.from);
        RecordingNotifier notifier;
        // The notifier must know the board before the click, or it could not record the flags that
        // hold while a message is open.
        notifier.Observe(board);

        RunClick(transition.click, board, notifier);

        EXPECT_EQ(FlagsOf(board), transition.to);
        if (transition.message) {
            // Fatal, unlike the checks around it, because the next lines read the first element. A
            // failure here also ends the remaining rows.
            ASSERT_EQ(notifier.shown.size(), 1U);
            EXPECT_EQ(notifier.shown[0].kind, RecordingNotifier::Kind::Message);
            EXPECT_EQ(notifier.shown[0].text, *transition.message);
            EXPECT_EQ(notifier.shown[0].flagsWhileOpen, transition.flagsWhileOpen);
        } else {
            EXPECT_TRUE(notifier.shown.empty());
        }
    }
}

// Each closing step leaves alone the flag that it does not name, even in a
// state that a run never reaches.
TEST(CommandFlowTest, ClosingStepsLeaveTheFlagTheyDoNotName) {
    // Both values are needed: a step that wrote a fixed value into the flag would still pass with
    // one of them.
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        {
            MemoryBoard board;
            board.SetEnabled(Button::Improvement, enabled);
            RunInitialiseCommand(board, kComma);
            EXPECT_EQ(board.IsEnabled(Button::Improvement), enabled);
        }
        // Covers both ends of an evaluation, the one that goes on and the one that stops.
        for (auto prepare : {SweepGoesOn, SweepStops}) {
            MemoryBoard board;
            prepare(board);
            board.SetEnabled(Button::Inizializza, enabled);
            RecordingNotifier notifier;
            RunEvaluationCommand(board, kComma, notifier);
            EXPECT_EQ(board.IsEnabled(Button::Inizializza), enabled);
        }
        {
            MemoryBoard board;
            // Only the changing improvement is tested, since a stable one ends in kAwaitInitialise
            // and so has to set this flag.
            PolicyChanges(board);
            board.SetEnabled(Button::Inizializza, enabled);
            RecordingNotifier notifier;
            RunImprovementCommand(board, kComma, notifier);
            EXPECT_EQ(board.IsEnabled(Button::Inizializza), enabled);
        }
    }
}

struct Failing {
    std::string_view name;
    Flags from;
    Click click;
    std::function<void(MemoryBoard&)> prepare;
};

TEST(CommandFlowTest, AFailingBodyChangesNoFlagAndShowsNothing) {
    // Each row takes a board on which the command would succeed and spoils one text. Where a
    // helper initialises the board, the text is spoilt afterwards, so that the exception comes
    // from the click and not from the preparation.
    const Failing failures[] = {
        {"initialise", kAwaitInitialise, Click::Inizializza,
         [](MemoryBoard& board) { board.SetText(TextField::Init, "zero"); }},
        {"sweep that would stop", kAwaitEvaluation, Click::Evaluation,
         [](MemoryBoard& board) {
             SweepStops(board);
             board.SetText(TextField::Gamma, "");
         }},
        {"sweep that would go on", kEvaluateOrImprove, Click::Evaluation,
         [](MemoryBoard& board) {
             SweepGoesOn(board);
             // 40000 is a number, but above 32767, the largest whole number that a reward box
             // takes.
             board.SetText(TextField::RinNull, "40000");
         }},
        {"improvement that would be stable", kAwaitImprovement, Click::Improvement,
         [](MemoryBoard& board) {
             PolicyStays(board);
             board.SetText(TextField::Gamma, "g");
         }},
        {"improvement that would change", kEvaluateOrImprove, Click::Improvement,
         [](MemoryBoard& board) {
             PolicyChanges(board);
             // Cell 50 is row 6, column 1. It gets the text of an obstacle although PolicyChanges
             // put no “O” in Griglia there.
             board.SetText(CellField::Vs, 50, "OSTACOLO");
         }},
    };
    for (const Failing& failing : failures) {
        SCOPED_TRACE(std::string(failing.name));
        MemoryBoard board;
        failing.prepare(board);
        SetFlags(board, failing.from);
        RecordingNotifier notifier;

        // The exception is caught here, so the board and the notifier can still be inspected as
        // the command left them.
        EXPECT_THROW(RunClick(failing.click, board, notifier), CommandFailure);

        EXPECT_EQ(FlagsOf(board), failing.from);
        EXPECT_TRUE(notifier.shown.empty());
    }
}

}  // namespace
}  // namespace pi::testing
