// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Board.h"
#include "engine/Box.h"
#include "engine/MemoryBoard.h"
#include "ui/Click.h"

namespace pi {

// The page's window. It is the Board, as the desktop's window is: a text
// box's text is its <input>'s value and a button's flag its <button>'s
// disabled state, with no copy kept. It creates every control of the
// window's layout inside `form`, each an element whose id is its control's
// name ("Griglia(0)", "Vs(99)", "Gamma", "Inizializza", "Frame1", "Label2"),
// at the layout's place and size, with its caption or start text, in the
// window's Tab order. Texts are set as values and text, never as markup.
// A click moves the focus among them.
class PageBoard final : public Board, public FocusMover {
  public:
    explicit PageBoard(emscripten::val form);

    std::string GetText(TextField field) const override;
    std::string GetText(CellField field, int cell) const override;
    void SetText(TextField field, std::string_view text) override;
    void SetText(CellField field, int cell, std::string_view text) override;

    // The text of any box, as GetText reads it.
    std::string TextOf(const Box& box) const;
    // Every box's text, as TextOf reads it, most often in one call into the
    // page's script rather than a few for each box; the buttons' flags are
    // the start's.
    MemoryBoard Texts() const;

    bool IsEnabled(Button button) const override;
    void SetEnabled(Button button, bool enabled) override;

    // The element itself, whose state is the board's: reading and writing it
    // is the board's work, so const methods reach it too.
    emscripten::val& ElementOf(const Box& box) const;
    emscripten::val& ElementOf(Button button) const;

    void Focus(Button button) override;
    void FocusAndSelect(const Box& box) override;
    // As FocusAndSelect, once the page's script has finished starting the
    // page: a focus lays the page out, which the script's changes after it
    // would make it do again before the first frame.
    void FocusAndSelectOnceStarted(const Box& box);

  private:
    void CreateControls(emscripten::val& form);

    // An element the page's script made, held by the handle it gave. The
    // val is made in place: one moved from would call into the script when
    // it is destroyed, as every val does.
    struct Element {
        explicit Element(emscripten::EM_VAL handle)
            : node(emscripten::val::take_ownership(handle)) {}
        emscripten::val node;
    };

    emscripten::val document_;
    // By the fields' and buttons' order; cells field by field.
    mutable std::vector<Element> textBoxes_;
    mutable std::vector<Element> cellBoxes_;
    mutable std::vector<Element> buttons_;
};

}  // namespace pi
