// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>

namespace pi {

// What runs once a box is closed.
using Continuation = std::function<void()>;

// Shows the user a text in a modal box, and runs `then` once the box is
// closed. The command flow and the front-ends speak to it; the window's own
// implementation opens a message box, which blocks, and runs `then` as soon
// as it returns; the page opens a dialog, which cannot block, so it returns
// at once and runs `then` when the user closes the box; tests record the
// texts.
class Notifier {
  public:
    virtual ~Notifier() = default;

    // An information message: no icon, a single OK button.
    virtual void ShowMessage(std::string_view text, Continuation then) = 0;

    // The report of a command that stopped: a warning icon, a single OK
    // button.
    virtual void ShowWarning(std::string_view text, Continuation then) = 0;
};

}  // namespace pi
