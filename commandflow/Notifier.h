#pragma once

#include <functional>
#include <string_view>

namespace pi {

// What runs once a box is closed.
using Continuation = std::function<void()>;

// Shows the user a text in a modal box. The command flow and the window speak
// to it; the window's own implementation opens a message box, tests record
// the texts, the page opens a dialog.
class Notifier {
  public:
    virtual ~Notifier() = default;

    // An information message: no icon, a single OK button. Returns once the
    // box is closed.
    virtual void ShowMessage(std::string_view text) = 0;

    // The report of a command that stopped: a warning icon, a single OK
    // button. Returns once the box is closed.
    virtual void ShowWarning(std::string_view text) = 0;

    // The same boxes, and `then` runs once the box is closed. A box that
    // blocks runs it as soon as it returns; the page's boxes cannot block,
    // so the page returns at once and runs it when the user closes the box.
    // The command flow shows its messages through these.
    virtual void ShowMessageThen(std::string_view text, Continuation then) {
        ShowMessage(text);
        then();
    }
    virtual void ShowWarningThen(std::string_view text, Continuation then) {
        ShowWarning(text);
        then();
    }
};

}  // namespace pi
