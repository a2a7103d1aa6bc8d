#include "web/PageHelp.h"

#include <string>

#include "ui/DisplayName.h"
#include "ui/Help.h"

namespace pi {

namespace {

using emscripten::val;

void Give(val& control, const std::string& help) {
    control.set("title", help);
    control.call<void>("setAttribute", std::string("aria-description"), help);
}

void GiveBox(const PageBoard& board, const Box& box, const std::string& help) {
    val& input = board.ElementOf(box);
    Give(input, help);
    input.call<void>("setAttribute", std::string("aria-label"), DisplayName(box));
}

}  // namespace

void GiveHelp(const PageBoard& board, const NumberFormat& format) {
    for (const TextFieldFacts& facts : kTextFields) {
        GiveBox(board, facts.field, HelpText(facts.field, format));
    }
    for (const CellFieldFacts& facts : kCellFields) {
        // Every cell of an array has the same help.
        const std::string help = HelpText(CellBox{facts.field, 0}, format);
        for (int cell = 0; cell < kCellCount; ++cell) {
            GiveBox(board, CellBox{facts.field, cell}, help);
        }
    }
    for (const ButtonFacts& facts : kButtons) {
        Give(board.ElementOf(facts.button), HelpText(facts.button));
    }
}

void RenewToolTip(const PageBoard& board, const NumberFormat& format, const Box& box) {
    val& input = board.ElementOf(box);
    std::string tip;
    // The box scrolls when its text is wider than its room.
    if (input["scrollWidth"].as<int>() > input["clientWidth"].as<int>()) {
        for (const std::string& line : WholeTextLines(input["value"].as<std::string>())) {
            tip += line + '\n';
        }
    }
    input.set("title", tip + HelpText(box, format));
}

}  // namespace pi
