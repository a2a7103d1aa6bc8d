// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MemoryBoard.h"

#include <stdexcept>

namespace pi {

namespace {

// Keeps the board's texts and button flags in fixed arrays indexed by enum position, with cell
// texts indexed by cell as well. Reads and writes of cell texts both pass through this check, so a
// bad index throws before an array is touched.
std::size_t CheckedCell(int cell) {
    // The test precedes the cast because -1 would turn into a huge unsigned index.
    if (cell < 0 || cell >= kCellCount) {
        throw std::out_of_range("cell index outside 0..99");
    }
    return static_cast<std::size_t>(cell);
}

}  // namespace

// The cell texts are not set here and start empty.
MemoryBoard::MemoryBoard() {
    for (const TextFieldFacts& facts : kTextFields) {
        texts_[IndexOf(facts.field)] = facts.startText;
    }
    for (const ButtonFacts& facts : kButtons) {
        enabled_[IndexOf(facts.button)] = facts.startEnabled;
    }
}

const std::string& MemoryBoard::Cell(CellField field, int cell) const {
    return cells_[IndexOf(field)][CheckedCell(cell)];
}

std::string MemoryBoard::GetText(TextField field) const {
    return texts_[IndexOf(field)];
}

// Returns a copy, so a later SetText does not change it.
std::string MemoryBoard::GetText(CellField field, int cell) const {
    return Cell(field, cell);
}

void MemoryBoard::SetText(TextField field, std::string_view text) {
    texts_[IndexOf(field)].assign(text);
}

void MemoryBoard::SetText(CellField field, int cell, std::string_view text) {
    cells_[IndexOf(field)][CheckedCell(cell)].assign(text);
}

bool MemoryBoard::IsEnabled(Button button) const {
    return enabled_[IndexOf(button)];
}

void MemoryBoard::SetEnabled(Button button, bool enabled) {
    enabled_[IndexOf(button)] = enabled;
}

}  // namespace pi
