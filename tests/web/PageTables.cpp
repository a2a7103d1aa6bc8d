// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the page must show, as JSON, for scripts/check-web: the
// program's title, release and home page, the window's layout, its Tab
// order, the command flow's transitions and failing clicks, the hostile
// texts, and the guide's worked example as the engine and the command flow
// play it on the desktop; the picture of the board's size and its gap from
// the window.
//
//   page_tables OUTPUT

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "commandflow/CommandFlow.h"
#include "docs/tools/WorkedExample.h"
#include "engine/Board.h"
#include "engine/CommandFailure.h"
#include "engine/MemoryBoard.h"
#include "engine/NumberFormat.h"
#include "tests/support/HostileTexts.h"
#include "tests/support/RecordingNotifier.h"
#include "tests/support/TabOrder.h"
#include "tests/support/Transitions.h"
#include "ui/ApplicationTitle.h"
#include "ui/BoardPicture.h"
#include "ui/CellWorking.h"
#include "ui/DisplayName.h"
#include "ui/FailureReport.h"
#include "ui/Help.h"
#include "ui/PageTexts.h"
#include "ui/SumsPanelTexts.h"
#include "ui/TranslationTable.h"
#include "ui/WindowLayout.h"
#include "web/PictureLengths.h"

namespace {

using namespace pi;
using namespace pi::testing;

using Json = nlohmann::ordered_json;

// --- The window --------------------------------------------------------------

Json Pixels(const layout::Rect& rect) {
    return {layout::ToPixels(rect.left), layout::ToPixels(rect.top), layout::ToPixels(rect.width),
            layout::ToPixels(rect.height)};
}

Json Texts(const Board& board) {
    Json texts = Json::array();
    for (const Box& box : AllBoxes()) {
        texts.push_back(TextOf(board, box));
    }
    return texts;
}

Json FlagList(const Flags& flags) {
    return {flags[0], flags[1], flags[2]};
}

Json ButtonId(Button button) {
    return FactsOf(button).name;
}

Json Control(std::string_view id, std::string_view tag, const layout::Rect& rect,
             std::string_view text) {
    return {{"id", id}, {"tag", tag}, {"rect", Pixels(rect)}, {"text", text}};
}

Json Controls() {
    Json controls = Json::array();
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
    return controls;
}

Json TabOrderIds() {
    Json ids = Json::array();
    for (const NamedControl& control : ExpectedTabOrder()) {
        ids.push_back(control.cell < 0
                          ? std::string(control.name)
                          : std::string(control.name) + "(" + std::to_string(control.cell) + ")");
    }
    return ids;
}

Json StartEnabled() {
    Flags flags{};
    for (const ButtonFacts& facts : kButtons) {
        flags[IndexOf(facts.button)] = facts.startEnabled;
    }
    return FlagList(flags);
}

// --- The command flow --------------------------------------------------------

const NumberFormat kComma = CommaFormat();

// --- The picture of the board ------------------------------------------------

const char* KindName(CellKind kind) {
    switch (kind) {
        case CellKind::Obstacle:
            return "obstacle";
        case CellKind::Terminal:
            return "terminal";
        case CellKind::Free:
            break;
    }
    return "free";
}

// The values of the legend's marks, from its lower end up.
Json LegendMarks(const Legend& legend) {
    Json marks = Json::array();
    for (const LegendMark& mark : legend.marks) {
        marks.push_back(mark.text);
    }
    return marks;
}

// What the page's picture of the board must show, in Italian, as the page
// opened in it-IT reads and writes numbers: each cell's kind, fill, marks,
// moves (in the order of kMoves) and text alternative, and the legend.
Json PictureInItalian(const Board& board) {
    static const TableTranslator italian(kItalianTable);
    SetTranslator(&italian);
    const BoardPicture picture = PictureOf(board, kComma);
    Json cells = Json::array();
    for (const CellPicture& cell : picture.cells) {
        cells.push_back({
            {"kind", KindName(cell.kind)},
            {"fill", cell.valueState == ValueState::Read ? Json(HexOf(cell.paint.fill)) : nullptr},
            {"ink", HexOf(cell.paint.ink)},
            {"unread", cell.valueState == ValueState::Unread},
            {"notACode", cell.policyState == PolicyState::NotACode},
            {"moves", cell.moves},
            {"number", cell.number},
            {"description", cell.description},
        });
    }
    Json legend = nullptr;
    if (picture.legend) {
        legend = {{"minimum", picture.legend->minimumText},
                  {"maximum", picture.legend->maximumText},
                  {"marks", LegendMarks(*picture.legend)},
                  {"description", picture.legend->description},
                  {"caption", picture.legend->caption}};
    }
    Json out = {{"cells", std::move(cells)}, {"legend", std::move(legend)}};
    SetTranslator(nullptr);
    return out;
}

Json PictureName() {
    static const TableTranslator italian(kItalianTable);
    SetTranslator(&italian);
    Json name = BoardPictureName();
    SetTranslator(nullptr);
    return name;
}

// --- The paints of the picture's cells ---------------------------------------

Json PaintOf(const Paint& paint) {
    return {{"fill", HexOf(paint.fill)}, {"ink", HexOf(paint.ink)}};
}

// Each paint of a cell the scale does not colour, and of the scale's two
// ends, by what it paints.
Json Paints() {
    return {
        {"blank", PaintOf(kBlankPaint)},
        {"unread", PaintOf(kUnreadPaint)},
        {"terminal", PaintOf(kTerminalPaint)},
        {"wall", PaintOf(kWallPaint)},
        {"scaleLow", PaintOf(ScalePaint(ScaleColour(0.0)))},
        {"scaleHigh", PaintOf(ScalePaint(ScaleColour(1.0)))},
    };
}

Json FocusAfter(const Board& board) {
    const std::optional<Button> next = NextStep(board);
    return next ? ButtonId(*next) : nullptr;
}

Json TransitionList() {
    Json out = Json::array();
    for (const Transition& transition : kTransitions) {
        MemoryBoard board;
        transition.prepare(board);
        SetFlags(board, transition.from);
        Json texts = Texts(board);
        RecordingNotifier notifier;
        RunButtonCommand(transition.click, board, kComma, notifier);
        out.push_back({
            {"name", transition.name},
            {"texts", std::move(texts)},
            {"from", FlagList(transition.from)},
            {"click", ButtonId(transition.click)},
            {"to", FlagList(transition.to)},
            {"message", transition.message ? Json(*transition.message) : nullptr},
            {"flagsWhileOpen", FlagList(transition.flagsWhileOpen)},
            {"textsAfter", Texts(board)},
            {"focusAfter", FocusAfter(board)},
            {"pictureAfter", PictureInItalian(board)},
        });
    }
    return out;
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
Json InEachLanguage(Write write) {
    static const TableTranslator italian(kItalianTable);
    Json members = Json::object();
    for (const Language& language : kLanguages) {
        SetTranslator(language.italian ? &italian : nullptr);
        members[std::string(language.tag)] = write(language.format);
    }
    SetTranslator(nullptr);
    return members;
}

Json Reports(const CommandFailure& failure) {
    return InEachLanguage(
        [&](const NumberFormat& format) { return Json(FailureReport(failure, format)); });
}

// Every box's and button's help, and every box's name, by control name.
Json HelpAndNames() {
    return InEachLanguage([](const NumberFormat& format) {
        Json help = Json::object();
        Json names = Json::object();
        for (const Box& box : AllBoxes()) {
            const std::string id = BoxName(box);
            help[id] = HelpText(box, format);
            names[id] = DisplayName(box);
        }
        for (const ButtonFacts& facts : kButtons) {
            help[std::string(facts.name)] = HelpText(facts.button);
        }
        return Json{{"help", std::move(help)}, {"names", std::move(names)}};
    });
}

// --- The page's bar and guide ------------------------------------------------

// The texts the page writes into its bar and its guide's dialog, by what
// they label, in each language.
Json PageTextsInEachLanguage() {
    return InEachLanguage([](const NumberFormat&) {
        const PageTexts texts = TextsOfPage();
        return Json{
            {"guide", texts.guide},
            {"toActual", texts.toActual},
            {"toFit", texts.toFit},
            {"scaleTitle", texts.scaleTitle},
            {"picture", texts.picture},
            {"pictureTitle", texts.pictureTitle},
            {"licence", texts.licence},
            {"guideTitle", texts.guideTitle},
            {"close", texts.close},
            {"numbers", texts.numbers},
            {"numbersTitle", texts.numbersTitle},
        };
    });
}

// A text too wide for Gamma, with a character that would turn it backwards,
// and the tooltip the pointer on the box shows: the whole text, then the help.
Json WholeTextTip() {
    const std::string text = std::string(70, '7') + "\u202Eabc";
    Json tips = InEachLanguage([&](const NumberFormat& format) {
        std::string tip;
        for (const std::string& line : WholeTextLines(text)) {
            tip += line + '\n';
        }
        return Json(tip + HelpText(TextField::Gamma, format));
    });
    return {{"box", "Gamma"}, {"text", text}, {"tips", std::move(tips)}};
}

Json FailingClickList() {
    Json out = Json::array();
    for (const FailingClick& failing : kFailingClicks) {
        MemoryBoard board;
        failing.prepare(board);
        SetFlags(board, failing.from);
        Json texts = Texts(board);
        RecordingNotifier notifier;
        Json reports = nullptr;
        try {
            RunButtonCommand(failing.click, board, kComma, notifier);
        } catch (const CommandFailure& failure) {
            reports = Reports(failure);
        }
        out.push_back({
            {"name", failing.name},
            {"reports", std::move(reports)},
            {"texts", std::move(texts)},
            {"from", FlagList(failing.from)},
            {"click", ButtonId(failing.click)},
            {"box", BoxName(failing.box)},
            {"textsAfter", Texts(board)},
            {"kept", BoxName(failing.kept)},
            {"keptText", failing.keptText},
        });
    }
    return out;
}

// Each hostile text in Gamma, V(s) of a free cell and a reward, on an
// initialised board whose every button is enabled, then each button once.
Json HostileList() {
    const Box boxes[] = {TextField::Gamma, CellBox{CellField::Vs, 55}, TextField::RinNull};
    Json out = Json::array();
    for (const std::string& text : HostileTexts()) {
        MemoryBoard board;
        board.SetText(CellField::Griglia, 44, "T");
        board.SetText(CellField::Griglia, 45, "O");
        boards::Initialised(board);
        Json boxIds = Json::array();
        for (const Box& box : boxes) {
            SetTextOf(board, box, text);
            boxIds.push_back(BoxName(box));
        }
        Json texts = Texts(board);
        Json picture = PictureInItalian(board);
        MemoryBoard everywhere;
        for (const Box& box : AllBoxes()) {
            SetTextOf(everywhere, box, text);
        }
        Json everyBox = {{"texts", Texts(everywhere)}, {"picture", PictureInItalian(everywhere)}};
        Json clicks = Json::array();
        for (const Button button : {Button::Evaluation, Button::Improvement, Button::Inizializza}) {
            SetFlags(board, {true, true, true});
            RecordingNotifier notifier;
            Json failure = nullptr;
            Json reports = nullptr;
            try {
                RunButtonCommand(button, board, kComma, notifier);
            } catch (const CommandFailure& thrown) {
                failure = BoxName(thrown.box());
                reports = Reports(thrown);
            }
            clicks.push_back({{"click", ButtonId(button)},
                              {"failure", std::move(failure)},
                              {"reports", std::move(reports)},
                              {"messages", notifier.shown.size()},
                              {"flagsAfter", FlagList(FlagsOf(board))},
                              {"textsAfter", Texts(board)}});
        }
        out.push_back({{"text", text},
                       {"boxes", std::move(boxIds)},
                       {"texts", std::move(texts)},
                       {"picture", std::move(picture)},
                       {"everyBox", std::move(everyBox)},
                       {"clicks", std::move(clicks)}});
    }
    return out;
}

// A sweep whose Gamma is not a number, for the texts a browser holds and a
// desktop box does not: the state before, the failure's box and the texts
// after, with "x" in Gamma.
Json GammaNotANumber() {
    MemoryBoard board;
    boards::SweepGoesOn(board);
    SetFlags(board, kAwaitEvaluation);
    board.SetText(TextField::Gamma, "x");
    Json texts = Texts(board);
    RecordingNotifier notifier;
    Json failure = nullptr;
    try {
        RunButtonCommand(Button::Evaluation, board, kComma, notifier);
    } catch (const CommandFailure& thrown) {
        failure = BoxName(thrown.box());
    }
    return {{"texts", std::move(texts)},
            {"from", FlagList(kAwaitEvaluation)},
            {"failure", std::move(failure)},
            {"textsAfter", Texts(board)}};
}

// Texts with lone surrogates in Gamma, as the browser holds them (UTF-16
// code units) and as the desktop's board reads them (a lone surrogate in
// three bytes of its own), with the desktop's reports of the evaluation that
// stops at them and the tooltip of each.
Json LoneSurrogates() {
    struct Text {
        std::u16string units;
        std::string board;
    };
    const Text gammas[] = {
        {{0xD800}, "\xED\xA0\x80"},
        {{0xD800, u'A'},
         "\xED\xA0\x80"
         "A"},
        {{u'0', u',', 0xDFFF, u'5', 0xD83D, 0xDE00},
         "0,\xED\xBF\xBF"
         "5\xF0\x9F\x98\x80"},
        {std::u16string(70, u'7') + char16_t{0xDBFF} + u"9", std::string(70, '7') + "\xED\xAF\xBF"
                                                                                    "9"},
    };
    Json out = Json::array();
    for (const Text& text : gammas) {
        MemoryBoard board;
        boards::SweepGoesOn(board);
        SetFlags(board, kAwaitEvaluation);
        // Without Gamma's, which JSON cannot hold: the check writes it.
        Json texts = Texts(board);
        board.SetText(TextField::Gamma, text.board);
        RecordingNotifier notifier;
        Json reports = nullptr;
        try {
            RunButtonCommand(Button::Evaluation, board, kComma, notifier);
        } catch (const CommandFailure& failure) {
            reports = Reports(failure);
        }
        Json tips = InEachLanguage([&](const NumberFormat& format) {
            std::string tip;
            for (const std::string& line : WholeTextLines(text.board)) {
                tip += line + '\n';
            }
            return Json(tip + HelpText(TextField::Gamma, format));
        });
        out.push_back({{"units", std::vector<int>(text.units.begin(), text.units.end())},
                       {"texts", std::move(texts)},
                       {"from", FlagList(kAwaitEvaluation)},
                       {"reports", std::move(reports)},
                       {"tips", std::move(tips)}});
    }
    return out;
}

// --- The guide's worked example ----------------------------------------------

// The clicks a student makes: evaluation until Delta falls below Teta, then
// an improvement, until the policy is stable. Each step with the texts after
// it, and any message.
Json Example() {
    MemoryBoard board;
    example::TypeWorld(board);
    Json texts = Texts(board);
    Json picture = PictureInItalian(board);
    Json steps = Json::array();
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
        steps.push_back({
            {"click", ButtonId(*next)},
            {"message",
             notifier.shown.size() > before ? Json(notifier.shown.back().text) : nullptr},
            {"flagsAfter", FlagList(FlagsOf(board))},
            {"textsAfter", Texts(board)},
            {"pictureAfter", PictureInItalian(board)},
        });
    }
    return {
        {"texts", std::move(texts)}, {"picture", std::move(picture)}, {"steps", std::move(steps)}};
}

// The picture's scale along a run of the worked example's world with the
// window's start Gamma, which gives a bound (the example's own Gamma gives
// none): its steps with the picture after each, from "Inizializza Sistema"
// on; and, from the state after its third sweep, the picture after an edit
// of Gamma, of a reward, of Gamma to a value that gives no bound, and of a
// free cell's value to one beyond the bound.
Json ScaleTables() {
    MemoryBoard board;
    example::TypeWorld(board);
    board.SetText(TextField::Gamma, FactsOf(TextField::Gamma).startText);
    Json texts = Texts(board);
    Json steps = Json::array();
    RecordingNotifier notifier;
    MemoryBoard third;
    for (int step = 0; step < 12; ++step) {
        const Button next = *NextStep(board);
        RunButtonCommand(next, board, kComma, notifier);
        steps.push_back(
            {{"click", ButtonId(next)},
             {"message", notifier.shown.empty() ? nullptr : Json(notifier.shown.back().text)},
             {"pictureAfter", PictureInItalian(board)}});
        notifier.shown.clear();
        if (step == 3) {
            third = board;
        }
    }
    int freeCell = 0;
    while (CellKindOf(third.GetText(CellField::Griglia, freeCell)) != CellKind::Free) {
        ++freeCell;
    }
    const Box edits[] = {TextField::Gamma, TextField::RinNull, TextField::Gamma,
                         CellBox{CellField::Vs, freeCell}};
    const char* edited[] = {"0,5", "-4", "1", "-100"};
    Json out = Json::array();
    for (std::size_t e = 0; e < std::size(edits); ++e) {
        MemoryBoard after = third;
        SetTextOf(after, edits[e], edited[e]);
        out.push_back(
            {{"box", BoxName(edits[e])},
             {"cell", std::holds_alternative<CellBox>(edits[e]) ? Json(freeCell) : nullptr},
             {"text", edited[e]},
             {"picture", PictureInItalian(after)}});
    }
    return {{"texts", std::move(texts)},
            {"steps", std::move(steps)},
            {"legend", PictureInItalian(third)["legend"]},
            {"thirdTexts", Texts(third)},
            {"thirdFlags", FlagList(FlagsOf(third))},
            {"edits", std::move(out)}};
}

// --- The cells' numbers ------------------------------------------------------

// The numbers the picture shows in each language, in each cell and at the
// legend's marks, and the cells' text alternatives, at states of the worked
// example run in that language's format: after its first sweep, after its
// fourth, and at its end; each with the texts and flags that give it.
Json NumbersInEachLanguage() {
    return InEachLanguage([](const NumberFormat& format) {
        MemoryBoard board;
        example::TypeWorld(board);
        RecordingNotifier notifier;
        Json states = Json::array();
        const auto add = [&](const char* name) {
            const BoardPicture picture = PictureOf(board, format);
            Json numbers = Json::array();
            Json descriptions = Json::array();
            for (const CellPicture& cell : picture.cells) {
                numbers.push_back(cell.number);
                descriptions.push_back(cell.description);
            }
            states.push_back(
                {{"name", name},
                 {"texts", Texts(board)},
                 {"flags", FlagList(FlagsOf(board))},
                 {"numbers", std::move(numbers)},
                 {"descriptions", std::move(descriptions)},
                 {"marks", picture.legend ? LegendMarks(*picture.legend) : Json::array()}});
        };
        for (int step = 0; step < 10000; ++step) {
            const std::optional<Button> next = NextStep(board);
            if (!next || (step > 0 && *next == Button::Inizializza)) {
                break;
            }
            RunButtonCommand(*next, board, format, notifier);
            if (step == 1) {
                add("after the first sweep");
            } else if (step == 4) {
                add("after the fourth sweep");
            }
        }
        add("at the worked example's end");
        return states;
    });
}

// --- The panel of a cell's sums ---------------------------------------------

// The cells whose sums the page's panel must show, by name, on the worked
// example's world after "Inizializza Sistema" and one sweep, run with each
// language's number format, and then one box's text edited (none for an
// empty box name): a free cell, an obstacle, a terminal cell, a free cell
// whose right neighbour's value does not read, and one whose policy is no
// code. Each with the window's texts, and the panel's heading (the cell's
// text alternative), the sweep's working and the improvement's scores, in
// each language; and the panel's own texts.
Json SumsTables() {
    struct Case {
        const char* name;
        int cell;
        std::optional<Box> box;
        const char* text;
    };
    constexpr int kFree = example::kTopLeftTerminal + 1;
    constexpr int kNeighbourFails = example::kTopLeftTerminal + 2;
    constexpr int kNoCode = example::kTopLeftTerminal + kGridSide + 1;
    const Case cases[] = {
        {"a free cell", kFree, std::nullopt, ""},
        {"an obstacle", 0, std::nullopt, ""},
        {"a terminal cell", example::kTopLeftTerminal, std::nullopt, ""},
        {"a neighbour's value that does not read", kNeighbourFails,
         CellBox{CellField::Vs, kNeighbourFails + 1}, "abc"},
        {"a policy that is no code", kNoCode, CellBox{CellField::Policy, kNoCode}, "XYZ"},
    };
    Json out = Json::array();
    for (const Case& c : cases) {
        const auto sums = [&](const NumberFormat& format) {
            MemoryBoard board;
            example::TypeWorld(board);
            RecordingNotifier notifier;
            RunButtonCommand(Button::Inizializza, board, format, notifier);
            RunButtonCommand(Button::Evaluation, board, format, notifier);
            if (c.box) {
                SetTextOf(board, *c.box, c.text);
            }
            const BoardPicture picture = PictureOf(board, format);
            return Json{
                {"texts", Texts(board)},
                {"flags", FlagList(FlagsOf(board))},
                {"heading", picture.cells[static_cast<std::size_t>(c.cell)].description},
                {"sweep", SweepWorkingText(board, format, c.cell)},
                {"scores", ImprovementScoresText(board, format, c.cell)},
            };
        };
        out.push_back({{"name", c.name}, {"cell", c.cell}, {"sums", InEachLanguage(sums)}});
    }
    const auto panel = [](const NumberFormat&) {
        const SumsPanelTexts texts = TextsOfSumsPanel();
        return Json{{"name", texts.name}, {"hint", texts.hint}};
    };
    return {{"cases", std::move(out)}, {"panel", InEachLanguage(panel)}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: page_tables OUTPUT\n", stderr);
        return 2;
    }
    Json boxIds = Json::array();
    for (const Box& box : AllBoxes()) {
        boxIds.push_back(BoxName(box));
    }
    const Json tables = {
        {"title", kApplicationTitle},
        {"release", PI_RELEASE},
        {"homepage", PI_HOMEPAGE},
        {"client",
         {layout::ToPixels(layout::kClientWidth), layout::ToPixels(layout::kClientHeight)}},
        {"fontPixelSize", layout::kFontPixelSize},
        {"controls", Controls()},
        {"startEnabled", StartEnabled()},
        {"buttons",
         {ButtonId(Button::Inizializza), ButtonId(Button::Evaluation),
          ButtonId(Button::Improvement)}},
        {"tabOrder", TabOrderIds()},
        {"boxes", std::move(boxIds)},
        {"transitions", TransitionList()},
        {"failingClicks", FailingClickList()},
        {"hostile", HostileList()},
        {"gammaNotANumber", GammaNotANumber()},
        {"example", Example()},
        {"scale", ScaleTables()},
        {"helpAndNames", HelpAndNames()},
        {"wholeText", WholeTextTip()},
        {"loneSurrogates", LoneSurrogates()},
        {"pictureName", PictureName()},
        {"paints", Paints()},
        {"pageTexts", PageTextsInEachLanguage()},
        {"pictureSize", {picture::kWidth, picture::kHeight}},
        {"pictureGrid", {picture::kGridLeft, picture::kGridTop, picture::kCell}},
        {"numbers", NumbersInEachLanguage()},
        {"pictureGap", picture::kGap},
        {"sums", SumsTables()},
    };
    std::ofstream out(argv[1], std::ios::binary);
    out << tables.dump() << '\n';
    return out ? 0 : 1;
}
