#pragma once

#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/BoardFields.h"

namespace pi {

// Why a command stopped.
enum class FailureReason {
    NotANumber,         // the text is not a number
    BeyondRealRange,    // the text is a number too large for a real
    BeyondWholeRange,   // the text rounds to a whole number outside -32768..32767
    ResultBeyondRange,  // the arithmetic of a cell left the range of a real
};

// Each reason by its name in diagnostics and test output.
struct FailureReasonFacts {
    FailureReason reason;
    std::string_view name;
};

inline constexpr std::array<FailureReasonFacts, 4> kFailureReasons = {{
    {FailureReason::NotANumber, "NotANumber"},
    {FailureReason::BeyondRealRange, "BeyondRealRange"},
    {FailureReason::BeyondWholeRange, "BeyondWholeRange"},
    {FailureReason::ResultBeyondRange, "ResultBeyondRange"},
}};

inline constexpr std::size_t kFailureReasonCount = kFailureReasons.size();

constexpr const FailureReasonFacts& FactsOf(FailureReason reason) {
    return kFailureReasons[IndexOf(reason)];
}

static_assert(detail::InDeclarationOrder(kFailureReasons, [](const auto& f) { return f.reason; }));

// One element of a cell array, such as Vs(42).
struct CellBox {
    CellField field;
    int cell;
    bool operator==(const CellBox&) const = default;
};

// A text box of the window: a single field or one element of an array.
using Box = std::variant<TextField, CellBox>;

// The box by its controls' names, for diagnostics: "Gamma", "Vs(42)".
std::string BoxName(const Box& box);

// Every box, in one fixed order: the single boxes, then the arrays cell by
// cell.
const std::vector<Box>& AllBoxes();

// The one failure a command can raise. It names the box whose text did not
// convert, with that text, or, for ResultBeyondRange, the Vs box of the cell
// whose arithmetic overflowed (the text is then empty). Commands never catch
// it; the texts they wrote before it stay written. The window turns it into
// a report for the user; what() is only the reason's name.
class CommandFailure : public std::exception {
  public:
    CommandFailure(Box box, std::string text, FailureReason reason);

    // The arithmetic of cell `cell` gave a result beyond the range of a real.
    static CommandFailure Overflow(int cell);

    const Box& box() const noexcept { return box_; }
    const std::string& text() const noexcept { return text_; }
    FailureReason reason() const noexcept { return reason_; }
    const char* what() const noexcept override { return FactsOf(reason_).name.data(); }

  private:
    Box box_;
    std::string text_;
    FailureReason reason_;
};

}  // namespace pi
