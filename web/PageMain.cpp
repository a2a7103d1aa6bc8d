// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start and its three buttons: the same command flow as the
// desktop's window, over the page's Board and dialogs. The page's script
// calls these once the WebAssembly is loaded and on each click.

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/BoardFields.h"
#include "engine/CommandFailure.h"
#include "engine/MemoryBoard.h"
#include "engine/NumberFormat.h"
#include "ui/CellWorking.h"
#include "ui/Click.h"
#include "ui/Language.h"
#include "ui/PageTexts.h"
#include "ui/SumsPanelTexts.h"
#include "ui/TranslationTable.h"
#include "web/PageBoard.h"
#include "web/PageHelp.h"
#include "web/PageNotifier.h"
#include "web/PagePicture.h"

// Marks the window, its box, the picture, the bar and the guide's dialog
// with the language tag `language`, and writes the bar's and the dialog's
// texts, in one call. The licence is the text before the link, and ends in
// its space.
EM_JS(void, pi_mark_page,
      (emscripten::EM_VAL form, emscripten::EM_VAL dialog, emscripten::EM_VAL picture,
       const char* language, const char* guide, const char* toActual, const char* toFit,
       const char* scaleTitle, const char* showPicture, const char* pictureTitle,
       const char* licence, const char* guideTitle, const char* close, const char* numbers,
       const char* numbersTitle),
      {
          const tag = UTF8ToString(language);
          const elements = [
              "Bar", "OpenGuide", "Scale", "ShowPicture", "ShowNumbers", "Source", "Guide",
              "GuideTitle"
          ];
          const e = {};
          for (const id of elements) {
              e[id] = document.getElementById(id);
          }
          for (const element of[Emval.toValue(form), Emval.toValue(dialog), Emval.toValue(picture),
                                e.Bar, e.Guide]) {
              element.lang = tag;
          }
          e.OpenGuide.textContent = UTF8ToString(guide);
          e.Scale.title = UTF8ToString(scaleTitle);
          e.Scale.dataset.toActual = UTF8ToString(toActual);
          e.Scale.dataset.toFit = UTF8ToString(toFit);
          e.ShowPicture.textContent = UTF8ToString(showPicture);
          e.ShowPicture.title = UTF8ToString(pictureTitle);
          e.ShowNumbers.textContent = UTF8ToString(numbers);
          e.ShowNumbers.title = UTF8ToString(numbersTitle);
          e.Source.previousSibling.nodeValue = UTF8ToString(licence) + "\n";
          e.GuideTitle.textContent = UTF8ToString(guideTitle);
          e.Guide.querySelector(".close").textContent = UTF8ToString(close);
      });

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
            // The sums are computed when the page asks for them again,
            // after the frame that shows the click's texts.
            if (sumsCell && !sumsRenew.isNull()) {
                sumsRenew();
            }
        }
    }

    // Gives the panel beside the picture the sums of its cell, computed from
    // the texts as they are now: what the next click reads.
    void WriteSums() {
        if (!sumsCell || sumsWriter.isNull()) {
            return;
        }
        const MemoryBoard texts = board.Texts();
        const int cell = *sumsCell;
        sumsWriter(cell, picture.DescriptionOf(cell), SweepWorkingText(texts, format, cell),
                   ImprovementScoresText(texts, format, cell));
    }

    NumberFormat format;
    PageBoard board;
    PageNotifier notifier;
    ClickHandler clicks;
    val pictureElement;
    PagePicture picture;
    // The cell the panel of sums shows, the page's function that writes the
    // panel: (cell, its description, the sweep's working, the scores), and
    // the one told that the window's texts changed, which asks for them anew.
    std::optional<int> sumsCell;
    val sumsWriter = val::null();
    val sumsRenew = val::null();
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
    const PageTexts texts = TextsOfPage();
    pi_mark_page(form.as_handle(), dialog.as_handle(), picture.as_handle(), chosen.c_str(),
                 texts.guide.c_str(), texts.toActual.c_str(), texts.toFit.c_str(),
                 texts.scaleTitle.c_str(), texts.picture.c_str(), texts.pictureTitle.c_str(),
                 texts.licence.c_str(), texts.guideTitle.c_str(), texts.close.c_str(),
                 texts.numbers.c_str(), texts.numbersTitle.c_str());
    auto& page = ThePage();
    page = std::make_unique<Page>(std::move(form), std::move(dialog), std::move(picture),
                                  NumberFormat{std::move(decimalSeparator), std::move(minusSign)});
    GiveHelp(page->board, page->format);
    if (topDocument) {
        page->board.FocusAndSelectOnceStarted(CellBox{CellField::Griglia, 0});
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
        ThePage()->WriteSums();
    }
}

// The panel of sums shows cell `cell`, or none for -1, written at once by
// `writer` when the picture is shown; `renew` is told after each of its
// draws.
void ShowSums(int cell, val writer, val renew) {
    Page& page = *ThePage();
    page.sumsWriter = std::move(writer);
    page.sumsRenew = std::move(renew);
    if (cell >= 0 && cell < kCellCount) {
        page.sumsCell = cell;
    } else {
        page.sumsCell.reset();
    }
    if (!page.pictureElement["hidden"].as<bool>()) {
        page.WriteSums();
    }
}

// What the page's script needs of the picture's cells and of the panel:
// the grid's side, each cell's group's id, the panel's name and its line
// before a cell is chosen.
val PictureFacts() {
    val ids = val::array();
    for (int index = 0; index < kCellCount; ++index) {
        ids.call<void>("push", PagePicture::CellId(index));
    }
    const SumsPanelTexts texts = TextsOfSumsPanel();
    val facts = val::object();
    facts.set("gridSide", kGridSide);
    facts.set("cellIds", ids);
    facts.set("sumsName", texts.name);
    facts.set("sumsHint", texts.hint);
    return facts;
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
    emscripten::function("showSums", &pi::ShowSums);
    emscripten::function("pictureFacts", &pi::PictureFacts);
}
