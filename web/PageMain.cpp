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

#include "engine/CommandFailure.h"
#include "engine/NumberFormat.h"
#include "ui/Click.h"
#include "ui/Language.h"
#include "ui/TranslationTable.h"
#include "web/PageBoard.h"
#include "web/PageHelp.h"
#include "web/PageNotifier.h"
#include "web/PagePicture.h"

// Marks the three elements with the language tag `language`, in one call.
EM_JS(void, pi_set_language,
      (emscripten::EM_VAL form, emscripten::EM_VAL dialog, emscripten::EM_VAL picture,
       const char* language),
      {
          const tag = UTF8ToString(language);
          Emval.toValue(form).lang = tag;
          Emval.toValue(dialog).lang = tag;
          Emval.toValue(picture).lang = tag;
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
          picture(std::move(picture), board, format) {}

    // Draws the picture when it is shown: it is a view of the window's
    // texts, and a hidden one costs a click nothing.
    void DrawPicture() {
        if (pictureShown) {
            picture.Draw();
        }
    }

    NumberFormat format;
    PageBoard board;
    PageNotifier notifier;
    ClickHandler clicks;
    PagePicture picture;
    bool pictureShown = false;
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
    // The window and its boxes are marked with the language of their help
    // and reports; the page around them is in English.
    const std::string chosen = ChooseLanguage(language);
    pi_set_language(form.as_handle(), dialog.as_handle(), picture.as_handle(), chosen.c_str());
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

// The picture is shown, drawn as the board is now, or hidden.
void ShowPicture(bool shown) {
    Page& page = *ThePage();
    page.pictureShown = shown;
    page.DrawPicture();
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
