// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/EnumTable.h"

namespace pi {

// The grid is 10 by 10; cell i lies in row i / 10 (0 at the top) and
// column i % 10 (0 at the left).
inline constexpr int kGridSide = 10;
inline constexpr int kCellCount = kGridSide * kGridSide;

// The single text boxes of the window.
enum class TextField { Init, Gamma, Teta, Delta, RinNull, RinPos, RinNeg };

// The three arrays of 100 text boxes, one element per cell.
enum class CellField { Griglia, Vs, Policy };

// The three command buttons.
enum class Button { Inizializza, Evaluation, Improvement };

// Each box by its control's name, the caption the window shows for it, and
// the text it opens with. The start texts are written with the decimal comma
// whatever the user's locale.
struct TextFieldFacts {
    TextField field;
    std::string_view name;
    std::string_view caption;
    std::string_view startText;
};

inline constexpr std::array<TextFieldFacts, 7> kTextFields = {{
    {TextField::Init, "Init", "V(s) iniziale", "0"},
    {TextField::Gamma, "Gamma", "Gamma", "0,9"},
    {TextField::Teta, "Teta", "Teta", "0,1"},
    {TextField::Delta, "Delta", "Delta", ""},
    {TextField::RinNull, "RinNull", "Rinforzo Nullo", "-1,0"},
    {TextField::RinPos, "RinPos", "Rinforzo Positivo", "-1,0"},
    {TextField::RinNeg, "RinNeg", "Rinforzo Negativo", "-1,0"},
}};

// Each array by its controls' name and its frame's caption. Every element
// opens empty.
struct CellFieldFacts {
    CellField field;
    std::string_view name;
    std::string_view caption;
};

inline constexpr std::array<CellFieldFacts, 3> kCellFields = {{
    {CellField::Griglia, "Griglia", "Griglia"},
    {CellField::Vs, "Vs", "V(s)"},
    {CellField::Policy, "Policy", "Policy"},
}};

// Each button by its control's name, its caption, and whether it is enabled
// when the window opens: only "Inizializza Sistema" is.
struct ButtonFacts {
    Button button;
    std::string_view name;
    std::string_view caption;
    bool startEnabled;
};

inline constexpr std::array<ButtonFacts, 3> kButtons = {{
    {Button::Inizializza, "Inizializza", "Inizializza Sistema", true},
    {Button::Evaluation, "Evaluation", "Policy Evaluation", false},
    {Button::Improvement, "Improvement", "Policy Improvement", false},
}};

inline constexpr std::size_t kTextFieldCount = kTextFields.size();
inline constexpr std::size_t kCellFieldCount = kCellFields.size();
inline constexpr std::size_t kButtonCount = kButtons.size();

// The text boxes of the window: the single ones and every element of the
// arrays.
inline constexpr std::size_t kTextBoxCount =
    kTextFieldCount + kCellFieldCount * static_cast<std::size_t>(kCellCount);

constexpr const TextFieldFacts& FactsOf(TextField field) {
    return kTextFields[IndexOf(field)];
}
constexpr const CellFieldFacts& FactsOf(CellField field) {
    return kCellFields[IndexOf(field)];
}
constexpr const ButtonFacts& FactsOf(Button button) {
    return kButtons[IndexOf(button)];
}

static_assert(detail::InDeclarationOrder(kTextFields, [](const auto& f) { return f.field; }));
static_assert(detail::InDeclarationOrder(kCellFields, [](const auto& f) { return f.field; }));
static_assert(detail::InDeclarationOrder(kButtons, [](const auto& f) { return f.button; }));

}  // namespace pi
