// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandflow/CommandFlow.h"

#include <utility>

#include "engine/Initialisation.h"
#include "engine/PolicyEvaluation.h"
#include "engine/PolicyImprovement.h"

namespace pi {

namespace {

// An empty std::function throws std::bad_function_call when called, so a command started without
// `done` needs this test.
void Finish(const Continuation& done) {
    if (done) {
        done();
    }
}

void RunInitialiseCommand(Board& board, const NumberFormat& format) {
    InitialiseBoard(board, format);
    board.SetEnabled(Button::Evaluation, true);
    board.SetEnabled(Button::Inizializza, false);
}

void RunEvaluationCommand(Board& board, const NumberFormat& format, Notifier& notifier,
                          Continuation done) {
    // The closing step owns `done` but holds the board by reference. Where a box cannot block, it
    // runs after this function has returned, so the board must outlive the box.
    Continuation close = [&board, done = std::move(done)] {
        board.SetEnabled(Button::Improvement, true);
        Finish(done);
    };
    if (EvaluatePolicy(board, format)) {
        board.SetEnabled(Button::Evaluation, false);
        notifier.ShowMessage(kDeltaBelowTetaMessage, std::move(close));
        return;
    }
    // Delta is not yet below Teta: Evaluation keeps its flag and Improvement is enabled too, so
    // the user may sweep again or improve early.
    close();
}

void RunImprovementCommand(Board& board, const NumberFormat& format, Notifier& notifier,
                           Continuation done) {
    if (ImprovePolicy(board, format)) {
        board.SetEnabled(Button::Evaluation, false);
        board.SetEnabled(Button::Improvement, false);
        // Inizializza is enabled in the continuation, not before the message, so a new run cannot
        // be started from it while the box is open. The board must outlive the box here too.
        notifier.ShowMessage(kPolicyStableMessage, [&board, done = std::move(done)] {
            board.SetEnabled(Button::Inizializza, true);
            Finish(done);
        });
        return;
    }
    // A policy changed, so the values belong to the old one: a new sweep has to come before the
    // next improvement.
    board.SetEnabled(Button::Evaluation, true);
    board.SetEnabled(Button::Improvement, false);
    Finish(done);
}

}  // namespace

void RunButtonCommand(Button button, Board& board, const NumberFormat& format, Notifier& notifier,
                      Continuation done) {
    switch (button) {
        case Button::Inizializza:
            RunInitialiseCommand(board, format);
            Finish(done);
            return;
        case Button::Evaluation:
            RunEvaluationCommand(board, format, notifier, std::move(done));
            return;
        case Button::Improvement:
            RunImprovementCommand(board, format, notifier, std::move(done));
            return;
    }
}

// The order of the list is the priority. After a sweep that leaves Delta at or above Teta both
// Evaluation and Improvement are enabled, and Evaluation is returned.
std::optional<Button> NextStep(const Board& board) {
    for (const Button button : {Button::Evaluation, Button::Improvement, Button::Inizializza}) {
        if (board.IsEnabled(button)) {
            return button;
        }
    }
    return std::nullopt;
}

}  // namespace pi
