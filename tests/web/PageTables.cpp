// Writes what the page must show, as JSON, for scripts/check-web: the
// window's layout, its Tab order, the command flow's transitions and failing
// clicks, the hostile texts, and the guide's worked example as the engine
// and the command flow play it on the desktop.
//
//   page_tables OUTPUT

#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commandflow/CommandFlow.h"
#include "engine/Board.h"
#include "engine/CommandFailure.h"
#include "engine/MemoryBoard.h"
#include "engine/NumberFormat.h"
#include "tests/support/HostileTexts.h"
#include "tests/support/RecordingNotifier.h"
#include "tests/support/TabOrder.h"
#include "tests/support/Transitions.h"
#include "ui/ApplicationTitle.h"
#include "ui/DisplayName.h"
#include "ui/FailureReport.h"
#include "ui/Help.h"
#include "ui/TranslationTable.h"
#include "ui/WindowLayout.h"

namespace {

using namespace pi;
using namespace pi::testing;

// --- JSON --------------------------------------------------------------------

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            std::array<char, 8> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\u%04x", static_cast<unsigned>(byte));
            out += escaped.data();
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string List(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += (i > 0 ? "," : "") + items[i];
    }
    return out + "]";
}

std::string Object(const std::vector<std::pair<std::string_view, std::string>>& members) {
    std::string out = "{";
    for (std::size_t i = 0; i < members.size(); ++i) {
        out += (i > 0 ? "," : "") + Quoted(members[i].first) + ":" + members[i].second;
    }
    return out + "}";
}

std::string Number(int value) {
    return std::to_string(value);
}

std::string Bool(bool value) {
    return value ? "true" : "false";
}

// --- The window --------------------------------------------------------------

std::string Pixels(const layout::Rect& rect) {
    return List({Number(layout::ToPixels(rect.left)), Number(layout::ToPixels(rect.top)),
                 Number(layout::ToPixels(rect.width)), Number(layout::ToPixels(rect.height))});
}

std::string Texts(const Board& board) {
    std::vector<std::string> texts;
    for (const Box& box : AllBoxes()) {
        texts.push_back(Quoted(TextOf(board, box)));
    }
    return List(texts);
}

std::string FlagList(const Flags& flags) {
    return List({Bool(flags[0]), Bool(flags[1]), Bool(flags[2])});
}

std::string ButtonId(Button button) {
    return Quoted(FactsOf(button).name);
}

std::string Control(std::string_view id, std::string_view tag, const layout::Rect& rect,
                    std::string_view text) {
    return Object(
        {{"id", Quoted(id)}, {"tag", Quoted(tag)}, {"rect", Pixels(rect)}, {"text", Quoted(text)}});
}

std::string Controls() {
    std::vector<std::string> controls;
    for (const auto& frame : layout::kFrames) {
        controls.push_back(
            Control(frame.name, "FIELDSET", frame.rect, FactsOf(frame.shows).caption));
    }
    for (const auto& label : layout::kLabels) {
        controls.push_back(Control(label.name, "LABEL", label.rect, FactsOf(label.names).caption));
    }
    for (const auto& array : layout::kCellArrays) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            controls.push_back(
                Control(BoxName(CellBox{array.field, cell}), "INPUT", array.CellRect(cell), ""));
        }
    }
    for (const auto& box : layout::kTextBoxes) {
        controls.push_back(
            Control(FactsOf(box.field).name, "INPUT", box.rect, FactsOf(box.field).startText));
    }
    for (const auto& button : layout::kButtons) {
        controls.push_back(Control(FactsOf(button.button).name, "BUTTON", button.rect,
                                   FactsOf(button.button).caption));
    }
    return List(controls);
}

std::string TabOrderIds() {
    std::vector<std::string> ids;
    for (const NamedControl& control : ExpectedTabOrder()) {
        ids.push_back(Quoted(control.cell < 0 ? std::string(control.name)
                                              : std::string(control.name) + "(" +
                                                    std::to_string(control.cell) + ")"));
    }
    return List(ids);
}

std::string StartEnabled() {
    Flags flags{};
    for (const ButtonFacts& facts : kButtons) {
        flags[IndexOf(facts.button)] = facts.startEnabled;
    }
    return FlagList(flags);
}

// --- The command flow --------------------------------------------------------

const NumberFormat kComma = CommaFormat();

std::string FocusAfter(const Board& board) {
    const std::optional<Button> next = NextStep(board);
    return next ? ButtonId(*next) : "null";
}

std::string TransitionList() {
    std::vector<std::string> out;
    for (const Transition& transition : kTransitions) {
        MemoryBoard board;
        transition.prepare(board);
        SetFlags(board, transition.from);
        const std::string texts = Texts(board);
        RecordingNotifier notifier;
        RunButtonCommand(transition.click, board, kComma, notifier);
        out.push_back(Object({
            {"name", Quoted(transition.name)},
            {"texts", texts},
            {"from", FlagList(transition.from)},
            {"click", ButtonId(transition.click)},
            {"to", FlagList(transition.to)},
            {"message", transition.message ? Quoted(*transition.message) : "null"},
            {"flagsWhileOpen", FlagList(transition.flagsWhileOpen)},
            {"textsAfter", Texts(board)},
            {"focusAfter", FocusAfter(board)},
        }));
    }
    return List(out);
}

// --- Texts in both languages --------------------------------------------------

// The browser languages the check opens the page in, with the number format
// Chromium gives each and the translation the desktop gives it.
struct Language {
    std::string_view tag;
    NumberFormat format;
    bool italian;
};
const Language kLanguages[] = {{"it-IT", {",", "-"}, true}, {"en-US", {".", "-"}, false}};

// An object with a member for each language, its texts written as `write`
// gives them in that language.
template <typename Write>
std::string InEachLanguage(Write write) {
    static const TableTranslator italian(kItalianTable);
    std::vector<std::pair<std::string_view, std::string>> members;
    for (const Language& language : kLanguages) {
        SetTranslator(language.italian ? &italian : nullptr);
        members.emplace_back(language.tag, write(language.format));
    }
    SetTranslator(nullptr);
    return Object(members);
}

std::string Reports(const CommandFailure& failure) {
    return InEachLanguage(
        [&](const NumberFormat& format) { return Quoted(FailureReport(failure, format)); });
}

// Every box's and button's help, and every box's name, by control name.
std::string HelpAndNames() {
    return InEachLanguage([](const NumberFormat& format) {
        std::vector<std::pair<std::string_view, std::string>> help;
        std::vector<std::pair<std::string_view, std::string>> names;
        std::vector<std::string> ids;
        for (const Box& box : AllBoxes()) {
            ids.push_back(BoxName(box));
        }
        std::size_t i = 0;
        for (const Box& box : AllBoxes()) {
            help.emplace_back(ids[i], Quoted(HelpText(box, format)));
            names.emplace_back(ids[i], Quoted(DisplayName(box)));
            ++i;
        }
        for (const ButtonFacts& facts : kButtons) {
            help.emplace_back(facts.name, Quoted(HelpText(facts.button)));
        }
        return Object({{"help", Object(help)}, {"names", Object(names)}});
    });
}

// A text too wide for Gamma, with a character that would turn it backwards,
// and the tooltip the pointer on the box shows: the whole text, then the help.
std::string WholeTextTip() {
    const std::string text = std::string(70, '7') + "\u202Eabc";
    const std::string tips = InEachLanguage([&](const NumberFormat& format) {
        std::string tip;
        for (const std::string& line : WholeTextLines(text)) {
            tip += line + '\n';
        }
        return Quoted(tip + HelpText(TextField::Gamma, format));
    });
    return Object({{"box", Quoted("Gamma")}, {"text", Quoted(text)}, {"tips", tips}});
}

std::string FailingClickList() {
    std::vector<std::string> out;
    for (const FailingClick& failing : kFailingClicks) {
        MemoryBoard board;
        failing.prepare(board);
        SetFlags(board, failing.from);
        const std::string texts = Texts(board);
        RecordingNotifier notifier;
        std::string reports = "null";
        try {
            RunButtonCommand(failing.click, board, kComma, notifier);
        } catch (const CommandFailure& failure) {
            reports = Reports(failure);
        }
        out.push_back(Object({
            {"name", Quoted(failing.name)},
            {"reports", reports},
            {"texts", texts},
            {"from", FlagList(failing.from)},
            {"click", ButtonId(failing.click)},
            {"box", Quoted(BoxName(failing.box))},
            {"textsAfter", Texts(board)},
            {"kept", Quoted(BoxName(failing.kept))},
            {"keptText", Quoted(failing.keptText)},
        }));
    }
    return List(out);
}

// Each hostile text in Gamma, V(s) of a free cell and a reward, on an
// initialised board whose every button is enabled, then each button once.
std::string HostileList() {
    const Box boxes[] = {TextField::Gamma, CellBox{CellField::Vs, 55}, TextField::RinNull};
    std::vector<std::string> out;
    for (const std::string& text : HostileTexts()) {
        MemoryBoard board;
        board.SetText(CellField::Griglia, 44, "T");
        board.SetText(CellField::Griglia, 45, "O");
        boards::Initialised(board);
        for (const Box& box : boxes) {
            SetTextOf(board, box, text);
        }
        const std::string texts = Texts(board);
        std::vector<std::string> clicks;
        for (const Button button : {Button::Evaluation, Button::Improvement, Button::Inizializza}) {
            SetFlags(board, {true, true, true});
            RecordingNotifier notifier;
            std::string failure = "null";
            std::string reports = "null";
            try {
                RunButtonCommand(button, board, kComma, notifier);
            } catch (const CommandFailure& thrown) {
                failure = Quoted(BoxName(thrown.box()));
                reports = Reports(thrown);
            }
            clicks.push_back(Object({{"click", ButtonId(button)},
                                     {"failure", failure},
                                     {"reports", reports},
                                     {"messages", Number(static_cast<int>(notifier.shown.size()))},
                                     {"flagsAfter", FlagList(FlagsOf(board))},
                                     {"textsAfter", Texts(board)}}));
        }
        out.push_back(Object({{"text", Quoted(text)},
                              {"boxes", List({Quoted(BoxName(boxes[0])), Quoted(BoxName(boxes[1])),
                                              Quoted(BoxName(boxes[2]))})},
                              {"texts", texts},
                              {"clicks", List(clicks)}}));
    }
    return List(out);
}

// A sweep whose Gamma is not a number, for the texts a browser holds and a
// desktop box does not: the state before, the failure's box and the texts
// after, with "x" in Gamma.
std::string GammaNotANumber() {
    MemoryBoard board;
    boards::SweepGoesOn(board);
    SetFlags(board, kAwaitEvaluation);
    board.SetText(TextField::Gamma, "x");
    const std::string texts = Texts(board);
    RecordingNotifier notifier;
    std::string failure = "null";
    try {
        RunButtonCommand(Button::Evaluation, board, kComma, notifier);
    } catch (const CommandFailure& thrown) {
        failure = Quoted(BoxName(thrown.box()));
    }
    return Object({{"texts", texts},
                   {"from", FlagList(kAwaitEvaluation)},
                   {"failure", failure},
                   {"textsAfter", Texts(board)}});
}

// --- The guide's worked example ----------------------------------------------

// Sutton and Barto's 4 by 4 grid inside the 10 by 10 one, as the guide runs
// it (docs/guide.md): rows and columns 3..6 free, every other cell an
// obstacle, terminal cells in two opposite corners of the block, Gamma 1.
constexpr int kBlockFirst = 3;
constexpr int kBlockSide = 4;

bool InBlock(int cell) {
    const int row = cell / kGridSide;
    const int column = cell % kGridSide;
    return row >= kBlockFirst && row < kBlockFirst + kBlockSide && column >= kBlockFirst &&
           column < kBlockFirst + kBlockSide;
}

// The clicks a student makes: evaluation until Delta falls below Teta, then
// an improvement, until the policy is stable. Each step with the texts after
// it, and any message.
std::string Example() {
    MemoryBoard board;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!InBlock(cell)) {
            board.SetText(CellField::Griglia, cell, "O");
        }
    }
    board.SetText(CellField::Griglia, kBlockFirst * kGridSide + kBlockFirst, "T");
    board.SetText(CellField::Griglia,
                  (kBlockFirst + kBlockSide - 1) * kGridSide + kBlockFirst + kBlockSide - 1, "T");
    board.SetText(TextField::Gamma, "1");
    const std::string texts = Texts(board);
    std::vector<std::string> steps;
    RecordingNotifier notifier;
    for (int step = 0; step < 10000; ++step) {
        const std::optional<Button> next = NextStep(board);
        if (!next) {
            break;
        }
        if (step > 0 && *next == Button::Inizializza) {
            break;  // the policy is stable
        }
        const std::size_t before = notifier.shown.size();
        RunButtonCommand(*next, board, kComma, notifier);
        steps.push_back(Object({
            {"click", ButtonId(*next)},
            {"message",
             notifier.shown.size() > before ? Quoted(notifier.shown.back().text) : "null"},
            {"flagsAfter", FlagList(FlagsOf(board))},
            {"textsAfter", Texts(board)},
        }));
    }
    return Object({{"texts", texts}, {"steps", List(steps)}});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: page_tables OUTPUT\n", stderr);
        return 2;
    }
    std::vector<std::string> boxIds;
    for (const Box& box : AllBoxes()) {
        boxIds.push_back(Quoted(BoxName(box)));
    }
    const std::string json = Object({
        {"title", Quoted(kApplicationTitle)},
        {"client", List({Number(layout::ToPixels(layout::kClientWidth)),
                         Number(layout::ToPixels(layout::kClientHeight))})},
        {"fontPixelSize", Number(layout::kFontPixelSize)},
        {"controls", Controls()},
        {"startEnabled", StartEnabled()},
        {"buttons", List({ButtonId(Button::Inizializza), ButtonId(Button::Evaluation),
                          ButtonId(Button::Improvement)})},
        {"tabOrder", TabOrderIds()},
        {"boxes", List(boxIds)},
        {"transitions", TransitionList()},
        {"failingClicks", FailingClickList()},
        {"hostile", HostileList()},
        {"gammaNotANumber", GammaNotANumber()},
        {"example", Example()},
        {"helpAndNames", HelpAndNames()},
        {"wholeText", WholeTextTip()},
    });
    std::ofstream out(argv[1], std::ios::binary);
    out << json << '\n';
    return out ? 0 : 1;
}
