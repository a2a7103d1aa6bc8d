// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CommandFailure.h"

#include <utility>

namespace pi {

// Stores the failure's box, text and reason as its own members, so a handler can read them after
// the command has unwound.
CommandFailure::CommandFailure(Box box, std::string text, FailureReason reason)
    : box_(box), text_(std::move(text)), reason_(reason) {}

CommandFailure CommandFailure::Overflow(int cell) {
    return CommandFailure(CellBox{CellField::Vs, cell}, std::string(),
                          FailureReason::ResultBeyondRange);
}

}  // namespace pi
