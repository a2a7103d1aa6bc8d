// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/PageHelp.h"

#include <emscripten/emscripten.h>

#include <string>
#include <vector>

#include "ui/ControlHelp.h"
#include "ui/DisplayName.h"
#include "ui/Help.h"
#include "web/PackedTexts.h"

// Gives `count` controls their help in one call: each its tooltip (title)
// and accessible description, the next of `texts` (split at `separator`),
// and, when its flag in `named` is set, its accessible name, the text after.
EM_JS(void, pi_give_help,
      (const emscripten::EM_VAL* controls, const int* named, int count, const char* texts,
       int textsLength, int separator),
      {
          const strings = UTF8ToString(texts, textsLength).split(String.fromCharCode(separator));
          let next = 0;
          for (let i = 0; i < count; ++i) {
              const control = Emval.toValue(HEAP32[(controls >> 2) + i]);
              const help = strings[next++];
              control.title = help;
              control.setAttribute("aria-description", help);
              if (HEAP32[(named >> 2) + i] != 0) {
                  control.setAttribute("aria-label", strings[next++]);
              }
          }
      });

namespace pi {

namespace {

using emscripten::val;

// Gathers the controls' help, which Give then hands to the page in one call.
class PageHelpTarget final : public HelpTarget {
  public:
    explicit PageHelpTarget(const PageBoard& board) : board_(board) {}

    void SetHelp(const Box& box, const std::string& help) override {
        Add(board_.ElementOf(box), help, true);
        texts_.Add(DisplayName(box));
    }
    void SetHelp(Button button, const std::string& help) override {
        Add(board_.ElementOf(button), help, false);
    }

    void Give() const {
        pi_give_help(controls_.data(), named_.data(), static_cast<int>(controls_.size()),
                     texts_.Data(), texts_.Size(), PackedTexts::kSeparator);
    }

  private:
    void Add(const val& control, const std::string& help, bool named) {
        controls_.push_back(control.as_handle());
        named_.push_back(named ? 1 : 0);
        texts_.Add(help);
    }

    const PageBoard& board_;
    std::vector<emscripten::EM_VAL> controls_;
    std::vector<int> named_;
    PackedTexts texts_;
};

}  // namespace

void GiveHelp(const PageBoard& board, const NumberFormat& format) {
    PageHelpTarget target(board);
    GiveEveryControlHelp(target, format);
    target.Give();
}

void RenewToolTip(const PageBoard& board, const NumberFormat& format, const Box& box) {
    val& input = board.ElementOf(box);
    std::string tip;
    // The box scrolls when its text is wider than its room.
    if (input["scrollWidth"].as<int>() > input["clientWidth"].as<int>()) {
        for (const std::string& line : WholeTextLines(board.TextOf(box))) {
            tip += line + '\n';
        }
    }
    // Replaces the title alone: a cut-off text goes above the help, while aria-description keeps
    // the help by itself.
    input.set("title", tip + HelpText(box, format));
}

}  // namespace pi
