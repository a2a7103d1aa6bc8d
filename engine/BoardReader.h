// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include "engine/Board.h"
#include "engine/CellKind.h"
#include "engine/NumberFormat.h"
#include "engine/NumberText.h"

namespace pi {

// Reads what a command needs from the board's texts: the kind of each cell
// and the numbers, each text read at its first use and the result reused
// afterwards. A text that does not convert throws CommandFailure naming its
// box, at that first use and no earlier. Create one per command, and use it
// only for texts the command does not write while the reader lives.
class BoardReader {
  public:
    BoardReader(const Board& board, const NumberFormat& format);

    // The kind of cell `cell`, by its mark.
    CellKind Kind(int cell);

    // The number of a single box's text, as a real or as a whole number.
    double Real(TextField field);
    Whole WholeNumber(TextField field);
    // The number of the value text Vs(cell).
    double CellValue(int cell);

  private:
    const Board& board_;
    const NumberFormat& format_;
    std::array<std::optional<double>, kTextFieldCount> reals_;
    std::array<std::optional<Whole>, kTextFieldCount> wholes_;
    std::array<std::optional<double>, kCellCount> cellValues_;
    std::array<std::optional<CellKind>, kCellCount> kinds_;
};

// The real number of a single box's text, read afresh, throwing
// CommandFailure naming the box when it does not convert.
double ReadReal(const Board& board, const NumberFormat& format, TextField field);

}  // namespace pi
