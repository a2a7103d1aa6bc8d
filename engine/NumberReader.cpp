/*
 * Turns board texts into numbers and caches each success. Real and WholeNumber keep separate
 * caches, so a field read both ways is converted twice, and FreshReal bypasses them by calling
 * ReadReal. Conversions end in ValueOrThrow, which turns a failure into a CommandFailure.
 */
#include "engine/NumberReader.h"

#include <string>

#include "engine/CommandFailure.h"

namespace pi {

namespace {

// Binding text as an rvalue reference moves nothing until the throw, so callers can convert and
// pass the same string in one call.
template <typename T>
T ValueOrThrow(const Conversion<T>& conversion, const Box& box, std::string&& text) {
    if (!conversion.ok()) {
        throw CommandFailure(box, std::move(text), conversion.reason());
    }
    return conversion.value();
}

std::size_t Slot(TextField field) {
    return static_cast<std::size_t>(field);
}

}  // namespace

NumberReader::NumberReader(const Board& board, const NumberFormat& format)
    : board_(board), format_(format) {}

double NumberReader::Real(TextField field) {
    auto& slot = reals_[Slot(field)];
    if (!slot) {
        slot = FreshReal(field);
    }
    return *slot;
}

Whole NumberReader::WholeNumber(TextField field) {
    auto& slot = wholes_[Slot(field)];
    if (!slot) {
        std::string text = board_.GetText(field);
        // A throw leaves the slot empty, so a later call reads and converts the text again.
        slot = ValueOrThrow(TextToWhole(text, format_), field, std::move(text));
    }
    return *slot;
}

double NumberReader::CellValue(int cell) {
    auto& slot = cellValues_.at(static_cast<std::size_t>(cell));
    if (!slot) {
        std::string text = board_.GetText(CellField::Vs, cell);
        slot =
            ValueOrThrow(TextToReal(text, format_), CellBox{CellField::Vs, cell}, std::move(text));
    }
    return *slot;
}

double NumberReader::FreshReal(TextField field) const {
    return ReadReal(board_, format_, field);
}

double ReadReal(const Board& board, const NumberFormat& format, TextField field) {
    std::string text = board.GetText(field);
    return ValueOrThrow(TextToReal(text, format), field, std::move(text));
}

}  // namespace pi
