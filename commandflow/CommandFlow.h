// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "commandflow/Notifier.h"
#include "engine/Board.h"
#include "engine/NumberFormat.h"

namespace pi {

// The two messages, shown at the turning points of a run.
inline constexpr std::string_view kDeltaBelowTetaMessage =
    "Delta minore di Teta! Passa a Policy Improvement";
inline constexpr std::string_view kPolicyStableMessage = "Policy Stabile! Fine del Task";

// The command of `button`, as a click on it runs it: the engine's body, then
// the closing step that sets the buttons' flags and may show a message. The
// steps run in the order written; a message is shown between them, so while
// its box is open the flags are those set before it, and the steps after it
// run once the box is closed. Then `done` runs, if given: at once where boxes
// block, later on the page. A CommandFailure from the body propagates, and
// then no flag changes, no message is shown and `done` does not run.
//
// "Inizializza Sistema": initialise, enable Evaluation, disable Inizializza.
// It shows no message, so `done` runs as soon as it returns.
// "Policy Evaluation": one sweep; when Delta fell below Teta, disable
// Evaluation and say so; then enable Improvement.
// "Policy Improvement": when no policy changed, disable Evaluation and
// Improvement, say so, then enable Inizializza; otherwise enable Evaluation
// and disable Improvement.
void RunButtonCommand(Button button, Board& board, const NumberFormat& format, Notifier& notifier,
                      Continuation done = {});

// The button of the next step, which takes the focus once a command is done:
// another sweep while Evaluation is enabled, then the improvement, then a new
// run; a keyboard user presses Space again. None when no button is enabled.
std::optional<Button> NextStep(const Board& board);

}  // namespace pi
