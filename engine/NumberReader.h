#pragma once

#include <array>
#include <optional>

#include "engine/Board.h"
#include "engine/NumberFormat.h"
#include "engine/NumberText.h"

namespace pi {

// Reads the numbers a command needs from the board's texts, converting each
// text at its first use and reusing the number afterwards. A text that does not
// convert throws CommandFailure naming its box, at that first use and no
// earlier. Create one per command, and only over texts the command does not
// write while the reader lives (Delta is always read anew for that reason).
class NumberReader {
  public:
    NumberReader(const Board& board, const NumberFormat& format);

    double Real(TextField field);
    Whole WholeNumber(TextField field);
    // The value text Vs(cell).
    double CellValue(int cell);
    // The text converted now, whatever was read before: for a field the
    // command itself writes.
    double FreshReal(TextField field) const;

    const Board& board() const { return board_; }
    const NumberFormat& format() const { return format_; }

  private:
    static constexpr std::size_t kTextFieldCount = 7;

    const Board& board_;
    const NumberFormat& format_;
    std::array<std::optional<double>, kTextFieldCount> reals_;
    std::array<std::optional<Whole>, kTextFieldCount> wholes_;
    std::array<std::optional<double>, kCellCount> cellValues_;
};

// One-off conversions of a board text, throwing CommandFailure.
double ReadReal(const Board& board, const NumberFormat& format, TextField field);

}  // namespace pi
