// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BoardReader.h"

#include <string>

#include "engine/CommandFailure.h"

namespace pi {

namespace {

// `text` is an rvalue reference, so std::move at the call moves nothing yet: the conversion beside
// it reads the whole text in either order of evaluation, and only the throw takes the string.
template <typename T>
T ValueOrThrow(const Conversion<T>& conversion, const Box& box, std::string&& text) {
    if (!conversion.ok()) {
        throw CommandFailure(box, std::move(text), conversion.reason());
    }
    return conversion.value();
}

}  // namespace

// Both arguments are kept by reference and must outlive the reader.
BoardReader::BoardReader(const Board& board, const NumberFormat& format)
    : board_(board), format_(format) {}

double BoardReader::Real(TextField field) {
    auto& slot = reals_[IndexOf(field)];
    // A failed conversion throws before the slot is filled, so a later call reads the text again.
    if (!slot) {
        slot = ReadReal(board_, format_, field);
    }
    return *slot;
}

Whole BoardReader::WholeNumber(TextField field) {
    // Kept apart from reals_, so a field asked for both ways is converted twice.
    auto& slot = wholes_[IndexOf(field)];
    if (!slot) {
        std::string text = board_.GetText(field);
        slot = ValueOrThrow(TextToWhole(text, format_), field, std::move(text));
    }
    return *slot;
}

double BoardReader::CellValue(int cell) {
    // A negative cell wraps to a huge index, so at() throws std::out_of_range for it as for 100.
    auto& slot = cellValues_.at(static_cast<std::size_t>(cell));
    if (!slot) {
        std::string text = board_.GetText(CellField::Vs, cell);
        slot =
            ValueOrThrow(TextToReal(text, format_), CellBox{CellField::Vs, cell}, std::move(text));
    }
    return *slot;
}

CellKind BoardReader::Kind(int cell) {
    auto& slot = kinds_.at(static_cast<std::size_t>(cell));
    if (!slot) {
        slot = CellKindOf(board_.GetText(CellField::Griglia, cell));
    }
    return *slot;
}

double ReadReal(const Board& board, const NumberFormat& format, TextField field) {
    std::string text = board.GetText(field);
    return ValueOrThrow(TextToReal(text, format), field, std::move(text));
}

}  // namespace pi
