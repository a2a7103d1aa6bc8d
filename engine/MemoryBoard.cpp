#include "engine/MemoryBoard.h"

#include <stdexcept>

#include "engine/StartTexts.h"

namespace pi {

namespace {

std::size_t Slot(auto enumerator) {
    return static_cast<std::size_t>(enumerator);
}

std::size_t CellSlot(int cell) {
    if (cell < 0 || cell >= kCellCount) {
        throw std::out_of_range("cell index outside 0..99");
    }
    return static_cast<std::size_t>(cell);
}

}  // namespace

MemoryBoard::MemoryBoard() {
    for (TextField field : {TextField::Init, TextField::Gamma, TextField::Teta, TextField::Delta,
                            TextField::RinNull, TextField::RinPos, TextField::RinNeg}) {
        texts_[Slot(field)] = std::string(StartText(field));
    }
    for (Button button : {Button::Inizializza, Button::Evaluation, Button::Improvement}) {
        enabled_[Slot(button)] = StartEnabled(button);
    }
}

const std::string& MemoryBoard::Cell(CellField field, int cell) const {
    return cells_[Slot(field)][CellSlot(cell)];
}

std::string MemoryBoard::GetText(TextField field) const {
    return texts_[Slot(field)];
}

std::string MemoryBoard::GetText(CellField field, int cell) const {
    return Cell(field, cell);
}

void MemoryBoard::SetText(TextField field, std::string_view text) {
    texts_[Slot(field)].assign(text);
}

void MemoryBoard::SetText(CellField field, int cell, std::string_view text) {
    cells_[Slot(field)][CellSlot(cell)].assign(text);
}

bool MemoryBoard::IsEnabled(Button button) const {
    return enabled_[Slot(button)];
}

void MemoryBoard::SetEnabled(Button button, bool enabled) {
    enabled_[Slot(button)] = enabled;
}

}  // namespace pi
