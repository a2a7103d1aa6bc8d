// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/PageBoard.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <variant>

#include "ui/BoardText.h"
#include "ui/WindowLayout.h"
#include "web/PackedTexts.h"

// Makes the window's controls inside the form in one call, rather than one
// call into the page's script for each property of each. `numbers` holds
// six for each control: its kind (a frame, a label, a box, a button), its
// left, top, width and height in pixels, and a flag; `texts` its id and
// texts, control after control, split at `separator`: a frame's caption and
// the ids of the boxes its group owns, a label's caption and the id of its
// box, a box's start text when its flag is set, a button's caption (its
// flag: disabled). The controls listed in `order` are then moved to the
// form's end in that order. Writes a handle of each element to `made`, in
// the controls' order.
EM_JS(void, pi_create_controls,
      (emscripten::EM_VAL formHandle, int width, int height, int fontSize, const int* numbers,
       int count, const char* texts, int textsLength, int separator, const int* order,
       int orderLength, emscripten::EM_VAL* made),
      {
          const form = Emval.toValue(formHandle);
          form.style.width = width + "px";
          form.style.height = height + "px";
          form.style.fontSize = fontSize + "px";
          const tags = [ "fieldset", "label", "input", "button" ];
          const strings = UTF8ToString(texts, textsLength).split(String.fromCharCode(separator));
          const elements = [];
          let next = 0;
          for (let i = 0; i < count; ++i) {
              const at = (numbers >> 2) + 6 * i;
              const kind = HEAP32[at];
              const flag = HEAP32[at + 5] != 0;
              const element = document.createElement(tags[kind]);
              element.id = strings[next++];
              const style = element.style;
              style.left = HEAP32[at + 1] + "px";
              style.top = HEAP32[at + 2] + "px";
              style.width = HEAP32[at + 3] + "px";
              style.height = HEAP32[at + 4] + "px";
              form.appendChild(element);
              if (kind == 0) {
                  const legend = document.createElement("legend");
                  legend.textContent = strings[next++];
                  element.appendChild(legend);
                  element.setAttribute("aria-owns", strings[next++]);
              } else if (kind == 1) {
                  element.textContent = strings[next++];
                  element.htmlFor = strings[next++];
                  element.classList.add(flag ? "right" : "left");
              } else if (kind == 2) {
                  element.type = "text";
                  element.spellcheck = false;
                  element.autocomplete = "off";
                  // An on-screen keyboard's action key moves to the next box.
                  element.enterKeyHint = "next";
                  if (flag) {
                      // As the board writes a text: with the caret at its start.
                      element.setRangeText(strings[next++], 0, 2147483647, "start");
                  }
              } else {
                  element.type = "button";
                  element.textContent = strings[next++];
                  element.disabled = flag;
              }
              elements.push(element);
              HEAP32[(made >> 2) + i] = Emval.toHandle(element);
          }
          for (let i = 0; i < orderLength; ++i) {
              form.appendChild(elements[HEAP32[(order >> 2) + i]]);
          }
      });

// Focuses the element, and selects its text when `select` is set; when
// `later` is, once the script running now has run to its end. The window is
// whole in view at the top level: a focus that scrolled it into view would
// lay the page out for nothing.
EM_JS(void, pi_focus, (emscripten::EM_VAL handle, bool select, bool later), {
    const element = Emval.toValue(handle);
    const focus = function() {
        element.focus({preventScroll : true});
        if (select) {
            element.select();
        }
    };
    if (later) {
        queueMicrotask(focus);
    } else {
        focus();
    }
});

// The values of `count` boxes, in one call, joined by `separator`: null
// when one of them is not well formed (a lone surrogate) or holds the
// separator, or when the browser cannot tell.
EM_JS(emscripten::EM_VAL, pi_read_values,
      (const emscripten::EM_VAL* boxes, int count, int separator), {
          const mark = String.fromCharCode(separator);
          const values = [];
          for (let i = 0; i < count; ++i) {
              const value = Emval.toValue(HEAP32[(boxes >> 2) + i]).value;
              if (value.isWellFormed == undefined || !value.isWellFormed() ||
                  value.includes(mark)) {
                  return Emval.toHandle(null);
              }
              values.push(value);
          }
          return Emval.toHandle(values.join(mark));
      });

namespace pi {

namespace {

using emscripten::val;

// The window's controls, gathered for pi_create_controls.
class ControlList {
  public:
    enum Kind : int { kFrame, kLabel, kBox, kButton };

    // Adds a control; gives its index among them.
    int Add(Kind kind, std::string_view id, const layout::Rect& rect, bool flag,
            std::initializer_list<std::string_view> texts) {
        for (const int number :
             {static_cast<int>(kind), layout::ToPixels(rect.left), layout::ToPixels(rect.top),
              layout::ToPixels(rect.width), layout::ToPixels(rect.height), flag ? 1 : 0}) {
            numbers_.push_back(number);
        }
        texts_.Add(id);
        for (const std::string_view text : texts) {
            texts_.Add(text);
        }
        return count_++;
    }

    // Makes them inside `form`, then moves those listed in `order` to its
    // end in that order; gives the elements' handles.
    std::vector<emscripten::EM_VAL> Create(val& form, const std::vector<int>& order) const {
        std::vector<emscripten::EM_VAL> made(static_cast<std::size_t>(count_));
        pi_create_controls(form.as_handle(), layout::ToPixels(layout::kClientWidth),
                           layout::ToPixels(layout::kClientHeight), layout::kFontPixelSize,
                           numbers_.data(), count_, texts_.Data(), texts_.Size(),
                           PackedTexts::kSeparator, order.data(), static_cast<int>(order.size()),
                           made.data());
        return made;
    }

  private:
    std::vector<int> numbers_;
    PackedTexts texts_;
    int count_ = 0;
};

// An end past the text's length stands for its end.
constexpr int kPastTheText = std::numeric_limits<std::int32_t>::max();

// Every write shows the text from its start, so that a value too long for
// its box keeps its sign and leading digits in view. setRangeText replaces
// the whole text and leaves the caret at its start, in the box with the
// focus as in any other, so no write asks which box has it; a caret already
// at the start stays put, so the write queues no selectionchange event
// (setting the value moves the caret to the end: one event a box).
void ShowText(val& input, std::string_view text) {
    input.call<void>("setRangeText", std::string(text), 0, kPastTheText, std::string("start"));
}

std::size_t CellIndex(CellField field, int cell) {
    return IndexOf(field) * static_cast<std::size_t>(kCellCount) + static_cast<std::size_t>(cell);
}

}  // namespace

PageBoard::PageBoard(val form) : document_(val::global("document")) {
    CreateControls(form);
}

void PageBoard::CreateControls(val& form) {
    ControlList controls;
    // Frames and labels first, so that the boxes and buttons after them lie
    // above them where they overlap, as on the desktop.
    for (const auto& frame : layout::kFrames) {
        // The frame's boxes are its siblings, placed over it; a screen reader
        // finds them inside the frame's group, named by its caption, as on
        // the desktop, while their places and the Tab order stay as they are.
        std::string boxes;
        for (int cell = 0; cell < kCellCount; ++cell) {
            boxes += (cell == 0 ? "" : " ") + BoxName(CellBox{frame.shows, cell});
        }
        controls.Add(ControlList::kFrame, frame.name, frame.rect, false,
                     {FactsOf(frame.shows).caption, boxes});
    }
    for (const auto& place : layout::kLabels) {
        controls.Add(ControlList::kLabel, place.name, place.rect, place.rightAligned,
                     {FactsOf(place.names).caption, FactsOf(place.names).name});
    }
    std::vector<int> cells(kCellFieldCount * kCellCount);
    for (const auto& array : layout::kCellArrays) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            cells[CellIndex(array.field, cell)] =
                controls.Add(ControlList::kBox, BoxName(CellBox{array.field, cell}),
                             array.CellRect(cell), false, {});
        }
    }
    std::vector<int> texts(kTextFieldCount);
    for (const auto& place : layout::kTextBoxes) {
        texts[IndexOf(place.field)] =
            controls.Add(ControlList::kBox, BoxName(place.field), place.rect, true,
                         {FactsOf(place.field).startText});
    }
    std::vector<int> buttons(kButtonCount);
    for (const auto& place : layout::kButtons) {
        const ButtonFacts& facts = FactsOf(place.button);
        buttons[IndexOf(place.button)] = controls.Add(ControlList::kButton, facts.name, place.rect,
                                                      !facts.startEnabled, {facts.caption});
    }
    // The controls that take the focus follow the frames and labels in the
    // window's Tab order: the elements' order gives it, as a positive
    // tabindex would, and a screen reader reads them in it too.
    std::vector<int> order;
    for (const layout::Control& control : layout::TabOrder()) {
        if (const auto* button = std::get_if<Button>(&control)) {
            order.push_back(buttons[IndexOf(*button)]);
        } else if (const auto* field = std::get_if<TextField>(&std::get<Box>(control))) {
            order.push_back(texts[IndexOf(*field)]);
        } else {
            const auto& box = std::get<CellBox>(std::get<Box>(control));
            order.push_back(cells[CellIndex(box.field, box.cell)]);
        }
    }
    const std::vector<emscripten::EM_VAL> made = controls.Create(form, order);
    const auto take = [&made](std::vector<Element>& to, const std::vector<int>& indices) {
        to.reserve(indices.size());
        for (const int index : indices) {
            to.emplace_back(made[static_cast<std::size_t>(index)]);
        }
    };
    take(cellBoxes_, cells);
    take(textBoxes_, texts);
    take(buttons_, buttons);
}

// A value with a lone surrogate is read in UTF-16 code units, as the
// browser holds it, and converted as the desktop converts its boxes' texts:
// read as UTF-8, the surrogate would take the unit after it. Any other value
// is the same in the browser's UTF-8, which reads a long text in a quarter
// of the time and half the memory.
std::string PageBoard::TextOf(const Box& box) const {
    const val value = ElementOf(box)["value"];
    if (!value["isWellFormed"].isUndefined() && value.call<bool>("isWellFormed")) {
        return value.as<std::string>();
    }
    return BoardText(value.as<std::u16string>());
}

MemoryBoard PageBoard::Texts() const {
    const std::vector<Box>& boxes = AllBoxes();
    std::vector<emscripten::EM_VAL> handles;
    handles.reserve(boxes.size());
    for (const Box& box : boxes) {
        handles.push_back(ElementOf(box).as_handle());
    }
    const val values = val::take_ownership(
        pi_read_values(handles.data(), static_cast<int>(handles.size()), PackedTexts::kSeparator));
    const std::string packed = values.isNull() ? std::string() : values.as<std::string>();
    MemoryBoard texts;
    std::size_t start = 0;
    for (const Box& box : boxes) {
        std::string text;
        if (values.isNull()) {
            text = TextOf(box);
        } else {
            const std::size_t end =
                std::min(packed.find(PackedTexts::kSeparator, start), packed.size());
            text = packed.substr(start, end - start);
            start = end + 1;
        }
        if (const auto* field = std::get_if<TextField>(&box)) {
            texts.SetText(*field, text);
        } else {
            const auto& cellBox = std::get<CellBox>(box);
            texts.SetText(cellBox.field, cellBox.cell, text);
        }
    }
    return texts;
}

std::string PageBoard::GetText(TextField field) const {
    return TextOf(field);
}

std::string PageBoard::GetText(CellField field, int cell) const {
    return TextOf(CellBox{field, cell});
}

void PageBoard::SetText(TextField field, std::string_view text) {
    ShowText(ElementOf(field), text);
}

void PageBoard::SetText(CellField field, int cell, std::string_view text) {
    ShowText(ElementOf(CellBox{field, cell}), text);
}

bool PageBoard::IsEnabled(Button button) const {
    return !ElementOf(button)["disabled"].as<bool>();
}

void PageBoard::SetEnabled(Button button, bool enabled) {
    val& target = ElementOf(button);
    if (!enabled && document_["activeElement"] == target) {
        // A disabled button keeps no focus; the command puts it on the next
        // step's button once it ends.
        target.call<void>("blur");
    }
    target.set("disabled", !enabled);
}

val& PageBoard::ElementOf(const Box& box) const {
    if (const auto* field = std::get_if<TextField>(&box)) {
        return textBoxes_[IndexOf(*field)].node;
    }
    const auto& cellBox = std::get<CellBox>(box);
    return cellBoxes_[CellIndex(cellBox.field, cellBox.cell)].node;
}

val& PageBoard::ElementOf(Button button) const {
    return buttons_[IndexOf(button)].node;
}

void PageBoard::Focus(Button button) {
    pi_focus(ElementOf(button).as_handle(), false, false);
}

void PageBoard::FocusAndSelect(const Box& box) {
    pi_focus(ElementOf(box).as_handle(), true, false);
}

void PageBoard::FocusAndSelectOnceStarted(const Box& box) {
    pi_focus(ElementOf(box).as_handle(), true, true);
}

}  // namespace pi
