#include "web/PageBoard.h"

#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include "ui/BoardText.h"
#include "ui/WindowLayout.h"

namespace pi {

namespace {

using emscripten::val;

// A length of the layout as a CSS length.
std::string Pixels(int twips) {
    return std::to_string(layout::ToPixels(twips)) + "px";
}

// An absolutely placed element of the window at the layout's rectangle.
val CreatePlaced(val& document, val& form, const char* tag, const std::string& id,
                 const layout::Rect& rect) {
    val element = document.call<val>("createElement", std::string(tag));
    element.set("id", id);
    val style = element["style"];
    style.set("left", Pixels(rect.left));
    style.set("top", Pixels(rect.top));
    style.set("width", Pixels(rect.width));
    style.set("height", Pixels(rect.height));
    form.call<void>("appendChild", element);
    return element;
}

val CreateTextBox(val& document, val& form, const Box& box, const layout::Rect& rect) {
    val input = CreatePlaced(document, form, "input", BoxName(box), rect);
    input.set("type", std::string("text"));
    input.set("spellcheck", false);
    input.set("autocomplete", std::string("off"));
    // An on-screen keyboard's action key moves to the next box.
    input.set("enterKeyHint", std::string("next"));
    return input;
}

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

// The options of a focus() that leaves the page's scroll as it is.
val FocusWithoutScrolling() {
    val options = val::object();
    options.set("preventScroll", true);
    return options;
}

std::size_t CellIndex(CellField field, int cell) {
    return IndexOf(field) * static_cast<std::size_t>(kCellCount) + static_cast<std::size_t>(cell);
}

}  // namespace

PageBoard::PageBoard(val form)
    : document_(val::global("document")),
      textBoxes_(kTextFieldCount, val::undefined()),
      cellBoxes_(kCellFieldCount * kCellCount, val::undefined()),
      buttons_(kButtonCount, val::undefined()) {
    CreateControls(form);
    SetTabOrder(form);
}

void PageBoard::CreateControls(val& form) {
    form.set("id", std::string("Form1"));
    val formStyle = form["style"];
    formStyle.set("width", Pixels(layout::kClientWidth));
    formStyle.set("height", Pixels(layout::kClientHeight));
    formStyle.set("fontSize", std::to_string(layout::kFontPixelSize) + "px");
    // Frames and labels first, so that the boxes and buttons after them lie
    // above them where they overlap, as on the desktop.
    for (const auto& frame : layout::kFrames) {
        val fieldset =
            CreatePlaced(document_, form, "fieldset", std::string(frame.name), frame.rect);
        val legend = document_.call<val>("createElement", std::string("legend"));
        legend.set("textContent", std::string(FactsOf(frame.shows).caption));
        fieldset.call<void>("appendChild", legend);
        // The frame's boxes are its siblings, placed over it; a screen reader
        // finds them inside the frame's group, named by its caption, as on
        // the desktop, while their places and the Tab order stay as they are.
        std::string boxes;
        for (int cell = 0; cell < kCellCount; ++cell) {
            boxes += (cell == 0 ? "" : " ") + BoxName(CellBox{frame.shows, cell});
        }
        fieldset.call<void>("setAttribute", std::string("aria-owns"), boxes);
    }
    for (const auto& place : layout::kLabels) {
        val label = CreatePlaced(document_, form, "label", std::string(place.name), place.rect);
        label.set("textContent", std::string(FactsOf(place.names).caption));
        label.set("htmlFor", std::string(FactsOf(place.names).name));
        label["classList"].call<void>("add", std::string(place.rightAligned ? "right" : "left"));
    }
    for (const auto& array : layout::kCellArrays) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            cellBoxes_[CellIndex(array.field, cell)] =
                CreateTextBox(document_, form, CellBox{array.field, cell}, array.CellRect(cell));
        }
    }
    for (const auto& place : layout::kTextBoxes) {
        val input = CreateTextBox(document_, form, place.field, place.rect);
        ShowText(input, FactsOf(place.field).startText);
        textBoxes_[IndexOf(place.field)] = input;
    }
    for (const auto& place : layout::kButtons) {
        const ButtonFacts& facts = FactsOf(place.button);
        val button = CreatePlaced(document_, form, "button", std::string(facts.name), place.rect);
        button.set("type", std::string("button"));
        button.set("textContent", std::string(facts.caption));
        button.set("disabled", !facts.startEnabled);
        buttons_[IndexOf(place.button)] = button;
    }
}

// The controls that take the focus follow the frames and labels in the
// window's Tab order: the elements' order gives it, as a positive tabindex
// would, and a screen reader reads them in it too.
void PageBoard::SetTabOrder(val& form) const {
    for (const layout::Control& control : layout::TabOrder()) {
        val& element = std::holds_alternative<Box>(control) ? ElementOf(std::get<Box>(control))
                                                            : ElementOf(std::get<Button>(control));
        form.call<void>("appendChild", element);
    }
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
        return textBoxes_[IndexOf(*field)];
    }
    const auto& cellBox = std::get<CellBox>(box);
    return cellBoxes_[CellIndex(cellBox.field, cellBox.cell)];
}

val& PageBoard::ElementOf(Button button) const {
    return buttons_[IndexOf(button)];
}

// The window is whole in view at the top level: a focus that scrolled it
// into view would lay the page out inside the click for nothing.
void PageBoard::Focus(Button button) {
    ElementOf(button).call<void>("focus", FocusWithoutScrolling());
}

void PageBoard::FocusAndSelect(const Box& box) {
    val& input = ElementOf(box);
    input.call<void>("focus", FocusWithoutScrolling());
    input.call<void>("select");
}

}  // namespace pi
