// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>

#include "engine/Box.h"
#include "engine/FailureReason.h"

namespace pi {

// The one failure a command can raise. It names the box whose text did not
// convert, with that text, or, for ResultBeyondRange, the Vs box of the cell
// whose arithmetic overflowed (the text is then empty). Commands never catch
// it; the texts they wrote before it stay written. Each front-end turns it
// into a report for the user (ui/FailureReport.h); what() is only the
// reason's name.
class CommandFailure : public std::exception {
  public:
    CommandFailure(Box box, std::string text, FailureReason reason);

    // The arithmetic of cell `cell` gave a result beyond the range of a real.
    static CommandFailure Overflow(int cell);

    const Box& box() const noexcept { return box_; }
    const std::string& text() const noexcept { return text_; }
    FailureReason reason() const noexcept { return reason_; }
    const char* what() const noexcept override { return FactsOf(reason_).name.data(); }

  private:
    Box box_;
    std::string text_;
    FailureReason reason_;
};

}  // namespace pi
