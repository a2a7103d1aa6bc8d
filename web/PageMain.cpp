// The page's start and its three buttons: the same command flow as the
// desktop's window, over the page's Board and dialogs. The page's script
// calls these once the WebAssembly is loaded and on each click.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/CommandFailure.h"
#include "engine/NumberFormat.h"
#include "ui/Click.h"
#include "ui/Language.h"
#include "ui/PageTexts.h"
#include "ui/TranslationTable.h"
#include "web/PageBoard.h"
#include "web/PageHelp.h"
#include "web/PageNotifier.h"
#include "web/PagePicture.h"

namespace pi {
namespace {

using emscripten::val;

struct Page {
    Page(val form, val dialog, val picture, NumberFormat numberFormat)
        : format(std::move(numberFormat)),
          board(std::move(form)),
          notifier(std::move(dialog)),
          clicks(board, format, notifier, board),
          pictureElement(picture),
          picture(std::move(picture), board, format) {}

    // Draws the picture when it is shown: it is a view of the window's
    // texts, and a hidden one costs a click nothing. Whether it is shown is
    // the page's to say, by the element's `hidden`, and kept there alone.
    void DrawPicture() {
        if (!pictureElement["hidden"].as<bool>()) {
            picture.Draw();
        }
    }

    NumberFormat format;
    PageBoard board;
    PageNotifier notifier;
    ClickHandler clicks;
    val pictureElement;
    PagePicture picture;
};

std::unique_ptr<Page>& ThePage() {
    static std::unique_ptr<Page> page;
    return page;
}

// Italian where the browser's first language is, as the desktop follows its
// locale's first language; English for every other. Gives the chosen one's
// language tag.
std::string ChooseLanguage(std::string_view language) {
    static const TableTranslator italian(kItalianTable);
    const bool isItalian = IsItalian(language);
    SetTranslator(isItalian ? &italian : nullptr);
    return isItalian ? "it" : "en";
}

// Builds the window inside `form` and the picture of its board inside
// `picture`; messages open `dialog`. Numbers are read
// and written with the browser's decimal separator and minus sign, reports
// and help are in the browser's first language (a BCP 47 tag, "it-IT").
// The first box takes the focus only when the page is the browser's top
// document: inside another page, a focus would scroll that page to the
// window and take its keyboard.
void StartPage(val form, val dialog, val picture, std::string decimalSeparator,
               std::string minusSign, std::string language, bool topDocument) {
    // The window, its boxes, the bar and the guide's dialog are marked with
    // the language of their texts; the guide's own text is in English.
    const std::string chosen = ChooseLanguage(language);
    form.set("lang", chosen);
    dialog.set("lang", chosen);
    picture.set("lang", chosen);
    {
        const PageTexts texts = TextsOfPage();
        val document = val::global("document");
        const auto byId = [&document](const char* id) {
            return document.call<val>("getElementById", std::string(id));
        };
        val bar = byId("Bar");
        bar.set("lang", chosen);
        byId("OpenGuide").set("textContent", texts.guide);
        val scale = byId("Scale");
        scale.set("title", texts.scaleTitle);
        scale.call<void>("setAttribute", std::string("data-to-actual"), texts.toActual);
        scale.call<void>("setAttribute", std::string("data-to-fit"), texts.toFit);
        val showPicture = byId("ShowPicture");
        showPicture.set("textContent", texts.picture);
        showPicture.set("title", texts.pictureTitle);
        // The licence is the text before the link, and ends in its space.
        byId("Source")["previousSibling"].set("nodeValue", texts.licence + "\n");
        val guide = byId("Guide");
        guide.set("lang", chosen);
        byId("GuideTitle").set("textContent", texts.guideTitle);
        guide.call<val>("querySelector", std::string(".close")).set("textContent", texts.close);
    }
    auto& page = ThePage();
    page = std::make_unique<Page>(std::move(form), std::move(dialog), std::move(picture),
                                  NumberFormat{std::move(decimalSeparator), std::move(minusSign)});
    GiveHelp(page->board, page->format);
    if (topDocument) {
        page->board.FocusAndSelect(CellBox{CellField::Griglia, 0});
    }
}

// The box with that control name, "Gamma" or "Vs(12)".
std::optional<Box> BoxNamed(std::string_view name) {
    for (const Box& box : AllBoxes()) {
        if (BoxName(box) == name) {
            return box;
        }
    }
    return std::nullopt;
}

// The pointer came onto the box with that control name.
void PointerOnBox(const std::string& name) {
    Page& page = *ThePage();
    if (const std::optional<Box> box = BoxNamed(name)) {
        RenewToolTip(page.board, page.format, *box);
    }
}

// A click on the button with that control name.
void Click(const std::string& name) {
    for (const ButtonFacts& facts : kButtons) {
        if (facts.name == name) {
            ThePage()->clicks.Click(facts.button);
            ThePage()->DrawPicture();
            return;
        }
    }
}

void BoxClosed() {
    ThePage()->notifier.Closed();
    ThePage()->DrawPicture();
}

// A box's text was edited.
void BoxEdited() {
    ThePage()->DrawPicture();
}

// The page showed the picture, drawn now as the board is, or hid it.
void ShowPicture(bool shown) {
    if (shown) {
        ThePage()->picture.Draw();
    }
}

}  // namespace
}  // namespace pi

EMSCRIPTEN_BINDINGS(policy_iteration_page) {
    emscripten::function("startPage", &pi::StartPage);
    emscripten::function("click", &pi::Click);
    emscripten::function("boxClosed", &pi::BoxClosed);
    emscripten::function("pointerOnBox", &pi::PointerOnBox);
    emscripten::function("boxEdited", &pi::BoxEdited);
    emscripten::function("showPicture", &pi::ShowPicture);
}
