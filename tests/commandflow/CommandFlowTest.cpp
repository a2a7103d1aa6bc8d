// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandflow/CommandFlow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/CommandFailure.h"
#include "engine/MemoryBoard.h"
#include "tests/support/RecordingNotifier.h"
#include "tests/support/Transitions.h"

namespace pi::testing {
namespace {

// Drives single clicks through RunButtonCommand on a fresh MemoryBoard and compares the button
// flags, the boxes shown and the continuation with table rows. In each case the row's texts go in
// first, then the flags, and the click comes last. One test lets boxes close at once, another
// holds them open to split a run at its message, and the last makes the command throw
// CommandFailure.
const NumberFormat kComma = CommaFormat();

TEST(CommandFlowTest, EveryTransitionOfARunWithItsMessage) {
    for (const Transition& transition : kTransitions) {
        SCOPED_TRACE(std::string(transition.name));
        MemoryBoard board;
        transition.prepare(board);
        SetFlags(board, transition.from);
        RecordingNotifier notifier;
        // Only this test reads flagsWhileOpen from a shown box, so only here is the notifier given
        // the board, and before the click.
        notifier.Observe(board);

        RunButtonCommand(transition.click, board, kComma, notifier);

        EXPECT_EQ(FlagsOf(board), transition.to);
        if (transition.message) {
            // ASSERT rather than EXPECT, because shown[0] below would index an empty list if no
            // box came up. It ends the whole test, so later transitions are then not tried.
            ASSERT_EQ(notifier.shown.size(), 1U);
            EXPECT_EQ(notifier.shown[0].kind, RecordingNotifier::Kind::Message);
            EXPECT_EQ(notifier.shown[0].text, *transition.message);
            EXPECT_EQ(notifier.shown[0].flagsWhileOpen, transition.flagsWhileOpen);
        } else {
            EXPECT_TRUE(notifier.shown.empty());
        }
    }
}

// A box that stays open after the click holds back the closing steps after
// it and the click's continuation; closing it brings the same end state.
TEST(CommandFlowTest, ClosingStepsAfterAMessageWaitForItsBox) {
    for (const Transition& transition : kTransitions) {
        SCOPED_TRACE(std::string(transition.name));
        MemoryBoard board;
        transition.prepare(board);
        SetFlags(board, transition.from);
        RecordingNotifier notifier;
        notifier.KeepBoxesOpen();
        // A count and not a bool, so that a continuation run twice, once at the click and once at
        // the closing, would show.
        int doneCount = 0;

        RunButtonCommand(transition.click, board, kComma, notifier, [&doneCount] { ++doneCount; });

        if (transition.message) {
            ASSERT_EQ(notifier.OpenCount(), 1U);
            ASSERT_EQ(notifier.shown.size(), 1U);
            EXPECT_EQ(notifier.shown[0].text, *transition.message);
            // The click has returned with its box still open, so the board itself holds the flags
            // halfway through the run.
            EXPECT_EQ(FlagsOf(board), transition.flagsWhileOpen);
            EXPECT_EQ(doneCount, 0);
            notifier.Close();
        } else {
            EXPECT_EQ(notifier.OpenCount(), 0U);
        }
        // Both branches meet here: without a message the click alone must have finished the run,
        // with one Close must have done so before returning.
        EXPECT_EQ(FlagsOf(board), transition.to);
        EXPECT_EQ(doneCount, 1);
    }
}

// Each closing step leaves alone the flag that it does not name, even in a
// state that a run never reaches.
TEST(CommandFlowTest, ClosingStepsLeaveTheFlagTheyDoNotName) {
    const struct {
        Button click;
        Prepare prepare;
        Button untouched;
    } cases[] = {
        {Button::Inizializza, boards::StartTexts, Button::Improvement},
        {Button::Evaluation, boards::SweepGoesOn, Button::Inizializza},
        {Button::Evaluation, boards::SweepStops, Button::Inizializza},
        {Button::Improvement, boards::PolicyChanges, Button::Inizializza},
    };
    // Both values are needed: a step that wrongly enabled the button would go unnoticed if it was
    // enabled already, and likewise for disabling.
    for (bool enabled : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(FactsOf(c.click).name) + ", " +
                         std::string(FactsOf(c.untouched).name) +
                         (enabled ? " enabled" : " disabled"));
            MemoryBoard board;
            c.prepare(board);
            // Set after prepare, so that nothing in the preparation can overwrite the value under
            // test.
            board.SetEnabled(c.untouched, enabled);
            RecordingNotifier notifier;
            RunButtonCommand(c.click, board, kComma, notifier);
            EXPECT_EQ(board.IsEnabled(c.untouched), enabled);
        }
    }
}

TEST(CommandFlowTest, AFailingBodyChangesNoFlagAndShowsNothing) {
    for (const FailingClick& failing : kFailingClicks) {
        SCOPED_TRACE(std::string(failing.name));
        MemoryBoard board;
        failing.prepare(board);
        SetFlags(board, failing.from);
        // Worked out before the click, from the texts the command is about to read.
        const CommandFailure expected = ExpectedFailure(failing, board);
        RecordingNotifier notifier;
        bool done = false;

        // Carries the failure out of the catch block. An exception of another type is not caught
        // here and fails the test.
        std::optional<CommandFailure> failure;
        try {
            RunButtonCommand(failing.click, board, kComma, notifier, [&done] { done = true; });
        } catch (const CommandFailure& thrown) {
            failure = thrown;
        }

        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(BoxName(failure->box()), BoxName(expected.box()));
        EXPECT_EQ(failure->text(), expected.text());
        EXPECT_EQ(FactsOf(failure->reason()).name, FactsOf(expected.reason()).name);
        EXPECT_EQ(FlagsOf(board), failing.from);
        EXPECT_TRUE(notifier.shown.empty());
        EXPECT_FALSE(done);
        // The throw must also leave this box with the row's text.
        EXPECT_EQ(TextOf(board, failing.kept), failing.keptText) << BoxName(failing.kept);
    }
}

}  // namespace
}  // namespace pi::testing
