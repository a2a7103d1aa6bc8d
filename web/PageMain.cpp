// The page's start and its three buttons: the same command flow as the
// desktop's window, over the page's Board and dialogs. The page's script
// calls these once the WebAssembly is loaded and on each click.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "commandflow/CommandFlow.h"
#include "engine/CommandFailure.h"
#include "engine/NumberFormat.h"
#include "web/PageBoard.h"
#include "web/PageNotifier.h"
#include "web/PageReport.h"
#include "ui/ApplicationTitle.h"

namespace pi {
namespace {

using emscripten::val;

struct Page {
    Page(val form, val dialog, NumberFormat numberFormat)
        : format(std::move(numberFormat)), board(std::move(form)), notifier(std::move(dialog)) {}

    NumberFormat format;
    PageBoard board;
    PageNotifier notifier;
};

std::unique_ptr<Page>& ThePage() {
    static std::unique_ptr<Page> page;
    return page;
}

// Builds the window inside `form`; messages open `dialog`. Numbers are read
// and written with the browser's decimal separator and minus sign.
void StartPage(val form, val dialog, std::string decimalSeparator, std::string minusSign) {
    val::global("document").set("title", std::string(kApplicationTitle));
    auto& page = ThePage();
    page = std::make_unique<Page>(std::move(form), std::move(dialog),
                                  NumberFormat{std::move(decimalSeparator), std::move(minusSign)});
    page->board.FocusAndSelect(CellBox{CellField::Griglia, 0});
}

void FocusNextStep() {
    Page& page = *ThePage();
    if (const std::optional<Button> next = NextStep(page.board)) {
        page.board.Focus(*next);
    }
}

// A click on the button with that control name. A disabled button takes no
// click, and none is taken while a box is open.
void Click(const std::string& name) {
    Page& page = *ThePage();
    for (const ButtonFacts& facts : kButtons) {
        if (facts.name != name) {
            continue;
        }
        if (!page.board.IsEnabled(facts.button) || page.notifier.IsOpen()) {
            return;
        }
        try {
            switch (facts.button) {
                case Button::Inizializza:
                    RunInitialiseCommand(page.board, page.format);
                    FocusNextStep();
                    break;
                case Button::Evaluation:
                    RunEvaluationCommand(page.board, page.format, page.notifier, FocusNextStep);
                    break;
                case Button::Improvement:
                    RunImprovementCommand(page.board, page.format, page.notifier, FocusNextStep);
                    break;
            }
        } catch (const CommandFailure& failure) {
            // Once the report is closed, the user corrects the text where it is.
            page.notifier.ShowWarningThen(
                PageReport(failure, page.format),
                [&page, box = failure.box()] { page.board.FocusAndSelect(box); });
        }
        return;
    }
}

void BoxClosed() {
    ThePage()->notifier.Closed();
}

}  // namespace
}  // namespace pi

EMSCRIPTEN_BINDINGS(policy_iteration_page) {
    emscripten::function("startPage", &pi::StartPage);
    emscripten::function("click", &pi::Click);
    emscripten::function("boxClosed", &pi::BoxClosed);
}
