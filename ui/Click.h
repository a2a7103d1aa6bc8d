// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commandflow/Notifier.h"
#include "engine/Board.h"
#include "engine/CommandFailure.h"
#include "engine/NumberFormat.h"

namespace pi {

// Moves the focus among a front-end's controls, as a click needs it.
class FocusMover {
  public:
    virtual ~FocusMover() = default;

    virtual void Focus(Button button) = 0;
    // Puts the focus in the box with its whole text selected.
    virtual void FocusAndSelect(const Box& box) = 0;
};

// What a click on a button does, the same in every front-end: it runs the
// button's command on the board and then puts the focus on the button of the
// next step, if any. A command that stops is reported through the notifier,
// and once the report is closed the focus goes to the box it stopped at,
// with its text selected, for the user to correct it where it is.
//
// A disabled button takes no click, and neither does any button while a box
// of the click before is open: its closing steps have yet to run. A box that
// blocks is closed before the next click can come.
//
// An exception that is no CommandFailure (the board's or the notifier's own
// fault, or the machine's, such as std::bad_alloc) is no fault of the user's
// texts: Click lets it go to its caller, unreported and with the focus where
// it was, whatever the command wrote before it, and takes the next click.
class ClickHandler {
  public:
    // All four must outlive the handler.
    ClickHandler(Board& board, const NumberFormat& format, Notifier& notifier, FocusMover& focus);

    void Click(Button button);

  private:
    void FocusNextStep();

    Board& board_;
    const NumberFormat& format_;
    Notifier& notifier_;
    FocusMover& focus_;
    // From a click that is taken until what follows its last box has run.
    bool busy_ = false;
};

}  // namespace pi
