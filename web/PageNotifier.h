// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <emscripten/val.h>

#include <string_view>

#include "commandflow/Notifier.h"

namespace pi {

// Shows each text in a modal <dialog> of the page, titled with the
// application's title, with a single OK button; Enter, Space and Escape close
// it too. It puts the dialog back into the page's body if a script took it
// out. A page cannot wait for the user, so the call returns at once and
// what is to run after the box runs when the page reports it closed.
class PageNotifier final : public Notifier {
  public:
    // `dialog` is the page's one <dialog>, with a title, an icon, a text and
    // an OK button (elements of the classes "title", "icon", "text", "ok").
    explicit PageNotifier(emscripten::val dialog);

    void ShowMessage(std::string_view text, Continuation then) override;
    void ShowWarning(std::string_view text, Continuation then) override;

    // The page closed the dialog: runs what was to run after it, once; a
    // second call for the same box runs nothing.
    void Closed();

  private:
    void Show(bool warning, std::string_view text, Continuation then);

    emscripten::val dialog_;
    Continuation then_;
};

}  // namespace pi
