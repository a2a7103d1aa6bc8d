#pragma once

#include <stdexcept>
#include <string>
#include <variant>

#include "engine/Board.h"

namespace pi {

// Why a command stopped.
enum class FailureReason {
    NotANumber,         // the text is not a number
    BeyondRealRange,    // the text is a number too large for a real
    BeyondWholeRange,   // the text rounds to a whole number outside -32768..32767
    ResultBeyondRange,  // the arithmetic of a cell left the range of a real
};

// One element of a cell array, such as Vs(42).
struct CellBox {
    CellField field;
    int cell;
    bool operator==(const CellBox&) const = default;
};

// A text box of the window: a single field or one element of an array.
using Box = std::variant<TextField, CellBox>;

// The one failure a command can raise. It names the box whose text did not
// convert, with that text, or, for ResultBeyondRange, the Vs box of the cell
// whose arithmetic overflowed (the text is then empty). Commands never catch
// it; the texts they wrote before it stay written.
class CommandFailure : public std::runtime_error {
  public:
    CommandFailure(Box box, std::string text, FailureReason reason);

    // The arithmetic of cell `cell` gave a result beyond the range of a real.
    static CommandFailure Overflow(int cell);

    const Box& box() const noexcept { return box_; }
    const std::string& text() const noexcept { return text_; }
    FailureReason reason() const noexcept { return reason_; }

  private:
    Box box_;
    std::string text_;
    FailureReason reason_;
};

// Short English names for diagnostics: "Gamma", "Vs(42)".
std::string BoxName(const Box& box);

}  // namespace pi
