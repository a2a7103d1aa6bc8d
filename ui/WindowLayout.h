// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/BoardFields.h"
#include "engine/Box.h"

namespace pi::layout {

// The window's layout, toolkit-free so that the desktop window and the page
// are built from the same data.

// The pixel size of the window's one font. The layout is a fixed grid of small
// boxes: at this size "-1,0" shows whole in a 25-pixel box and "V(s) iniziale"
// in its 56 visible pixels, in the desktop's default sans serif.
inline constexpr int kFontPixelSize = 9;

// Every position and size of the window, in twips (15 to a pixel at 96 dpi).
// x from the left and y from the top of the client area.
struct Rect {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int kTwipsPerPixel = 15;

// A length of the layout in pixels, where both front-ends place their
// controls. Every one is a whole number of pixels; window/LayoutPixels.h
// converts a rectangle for Qt.
constexpr int ToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

inline constexpr int kClientWidth = 14400;
inline constexpr int kClientHeight = 8685;

struct FrameLayout {
    std::string_view name;
    CellField shows;  // the frame is captioned with that array's caption
    Rect rect;
};

inline constexpr std::array<FrameLayout, 3> kFrames = {{
    {"Frame1", CellField::Griglia, {120, 120, 3975, 4095}},
    {"Frame3", CellField::Policy, {4440, 120, 7575, 4095}},
    {"Frame2", CellField::Vs, {120, 4440, 11175, 4095}},
}};

// Element i of an array lies in row i / 10 and column i % 10.
struct CellArrayLayout {
    CellField field;
    int left;
    int top;
    int columnStep;
    int rowStep;
    int width;
    int height;

    constexpr Rect CellRect(int cell) const {
        return {left + columnStep * (cell % kGridSide), top + rowStep * (cell / kGridSide), width,
                height};
    }
};

inline constexpr std::array<CellArrayLayout, kCellFieldCount> kCellArrays = {{
    {CellField::Griglia, 360, 480, 360, 360, 255, 285},
    {CellField::Vs, 360, 4800, 1080, 360, 975, 285},
    {CellField::Policy, 4680, 480, 720, 360, 615, 285},
}};

struct TextBoxLayout {
    TextField field;
    Rect rect;
};

inline constexpr std::array<TextBoxLayout, kTextFieldCount> kTextBoxes = {{
    {TextField::Delta, {12960, 2280, 1215, 285}},
    {TextField::Init, {13080, 5280, 375, 285}},
    {TextField::Gamma, {13080, 5640, 375, 285}},
    {TextField::Teta, {13080, 6000, 375, 285}},
    {TextField::RinNeg, {13080, 6720, 375, 285}},
    {TextField::RinNull, {13080, 7080, 375, 285}},
    {TextField::RinPos, {13080, 7440, 375, 285}},
}};

// A label stands left of the box it names and is captioned with its caption.
struct LabelLayout {
    std::string_view name;
    TextField names;
    bool rightAligned;
    Rect rect;
};

inline constexpr std::array<LabelLayout, kTextFieldCount> kLabels = {{
    {"Label7", TextField::Delta, true, {12240, 2280, 615, 255}},
    {"Label8", TextField::Init, false, {12240, 5280, 855, 255}},
    {"Label2", TextField::Gamma, true, {12360, 5640, 615, 255}},
    {"Label3", TextField::Teta, true, {12360, 6000, 615, 255}},
    {"Label4", TextField::RinNeg, true, {11640, 6720, 1335, 255}},
    {"Label5", TextField::RinNull, true, {11640, 7080, 1335, 255}},
    {"Label6", TextField::RinPos, true, {11640, 7440, 1335, 255}},
}};

struct ButtonLayout {
    Button button;
    Rect rect;
};

inline constexpr std::array<ButtonLayout, kButtonCount> kButtons = {{
    {Button::Inizializza, {12360, 1200, 1815, 375}},
    {Button::Evaluation, {12360, 1800, 1815, 375}},
    {Button::Improvement, {12360, 2760, 1815, 375}},
}};

// Twips convert to pixels without rounding: every position and size, and
// the window's client area, is a whole number of pixels.
constexpr bool IsInWholePixels(const Rect& rect) {
    return rect.left % kTwipsPerPixel == 0 && rect.top % kTwipsPerPixel == 0 &&
           rect.width % kTwipsPerPixel == 0 && rect.height % kTwipsPerPixel == 0;
}
constexpr bool LayoutIsInWholePixels() {
    bool whole = kClientWidth % kTwipsPerPixel == 0 && kClientHeight % kTwipsPerPixel == 0;
    for (const auto& frame : kFrames) {
        whole = whole && IsInWholePixels(frame.rect);
    }
    for (const auto& array : kCellArrays) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            whole = whole && IsInWholePixels(array.CellRect(cell));
        }
    }
    for (const auto& box : kTextBoxes) {
        whole = whole && IsInWholePixels(box.rect);
    }
    for (const auto& label : kLabels) {
        whole = whole && IsInWholePixels(label.rect);
    }
    for (const auto& button : kButtons) {
        whole = whole && IsInWholePixels(button.rect);
    }
    return whole;
}
static_assert(LayoutIsInWholePixels(), "a position or size of the layout is not whole pixels");

// A control that takes the focus: a text box or a button.
using Control = std::variant<Box, Button>;

// The order in which Tab moves the focus: the first Griglia and Policy cells,
// the three arrays from their second cell on, Gamma and Teta, the buttons,
// the first V(s) cell, then the rewards, Delta and the initial value.
inline std::vector<Control> TabOrder() {
    std::vector<Control> order = {Box{CellBox{CellField::Griglia, 0}},
                                  Box{CellBox{CellField::Policy, 0}}};
    for (const CellField field : {CellField::Griglia, CellField::Vs, CellField::Policy}) {
        for (int cell = 1; cell < kCellCount; ++cell) {
            order.emplace_back(Box{CellBox{field, cell}});
        }
    }
    order.emplace_back(Box{TextField::Gamma});
    order.emplace_back(Box{TextField::Teta});
    for (const ButtonLayout& button : kButtons) {
        order.emplace_back(button.button);
    }
    order.emplace_back(Box{CellBox{CellField::Vs, 0}});
    for (const TextField field : {TextField::RinNeg, TextField::RinPos, TextField::RinNull,
                                  TextField::Delta, TextField::Init}) {
        order.emplace_back(Box{field});
    }
    return order;
}

}  // namespace pi::layout
