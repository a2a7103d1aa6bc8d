/*
 * Puts help on the page's controls, as a tooltip for the pointer and as a description for
 * assistive technology. GiveHelp covers every control through a HelpTarget; RenewToolTip later
 * rewrites one box's tooltip from its current text and width.
 */
#include "web/PageHelp.h"

#include <string>

#include "ui/ControlHelp.h"
#include "ui/DisplayName.h"
#include "ui/Help.h"

namespace pi {

namespace {

using emscripten::val;

void Give(val& control, const std::string& help) {
    control.set("title", help);
    control.call<void>("setAttribute", std::string("aria-description"), help);
}

class PageHelpTarget final : public HelpTarget {
  public:
    explicit PageHelpTarget(const PageBoard& board) : board_(board) {}

    void SetHelp(const Box& box, const std::string& help) override {
        val& input = board_.ElementOf(box);
        Give(input, help);
        // The title holds the help, so the box's accessible name is set separately.
        input.call<void>("setAttribute", std::string("aria-label"), DisplayName(box));
    }
    void SetHelp(Button button, const std::string& help) override {
        Give(board_.ElementOf(button), help);
    }

  private:
    // Not owned; the target lives only as long as the GiveHelp call.
    const PageBoard& board_;
};

}  // namespace

void GiveHelp(const PageBoard& board, const NumberFormat& format) {
    PageHelpTarget target(board);
    GiveEveryControlHelp(target, format);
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
