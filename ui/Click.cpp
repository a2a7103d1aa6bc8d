// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Click.h"

#include <optional>

#include "commandflow/CommandFlow.h"
#include "ui/FailureReport.h"

namespace pi {

// Runs a button's command and moves the focus once its last box has closed. Click sets busy_,
// which refuses further clicks, and passes on a continuation that clears it and focuses the next
// step. A CommandFailure becomes a warning whose continuation clears it and selects the failing
// box instead.
ClickHandler::ClickHandler(Board& board, const NumberFormat& format, Notifier& notifier,
                           FocusMover& focus)
    : board_(board), format_(format), notifier_(notifier), focus_(focus) {}

void ClickHandler::Click(Button button) {
    if (busy_ || !board_.IsEnabled(button)) {
        return;
    }
    busy_ = true;
    // Whatever escapes, from the command or from its report's box, leaves the
    // handler free for the next click.
    try {
        try {
            RunButtonCommand(button, board_, format_, notifier_, [this] {
                busy_ = false;
                FocusNextStep();
            });
        } catch (const CommandFailure& failure) {
            // The box is captured by value because the failure ends with this handler, while the
            // callback may run later.
            notifier_.ShowWarning(FailureReport(failure, format_), [this, box = failure.box()] {
                busy_ = false;
                focus_.FocusAndSelect(box);
            });
        }
    } catch (...) {
        busy_ = false;
        throw;
    }
}

void ClickHandler::FocusNextStep() {
    if (const std::optional<Button> next = NextStep(board_)) {
        focus_.Focus(*next);
    }
}

}  // namespace pi
