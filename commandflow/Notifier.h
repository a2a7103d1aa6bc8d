#pragma once

#include <string_view>

namespace pi {

// Shows the user a text in a modal box and returns once the box is closed.
// The command flow and the window speak to it; the window's own
// implementation opens a message box, tests record the texts.
class Notifier {
  public:
    virtual ~Notifier() = default;

    // An information message: no icon, a single OK button.
    virtual void ShowMessage(std::string_view text) = 0;

    // The report of a command that stopped: a warning icon, a single OK button.
    virtual void ShowWarning(std::string_view text) = 0;
};

}  // namespace pi
