// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The world of the user guide's worked example, which the guide's tool runs
// in the window and the page's check in the page: the 4 by 4 grid of Sutton
// and Barto's example 4.1 inside the 10 by 10 grid, every other cell an
// obstacle, terminal cells in two opposite corners of the block, Gamma 1 and
// every other box as the window starts (every reward -1).

#include "engine/Board.h"
#include "engine/BoardFields.h"

namespace pi::example {

// The block: rows and columns 3..6 (4..7 as the guide counts, from 1).
inline constexpr int kBlockFirst = 3;
inline constexpr int kBlockSide = 4;
inline constexpr int kTopLeftTerminal = kBlockFirst * kGridSide + kBlockFirst;
inline constexpr int kBottomRightTerminal =
    (kBlockFirst + kBlockSide - 1) * kGridSide + kBlockFirst + kBlockSide - 1;

constexpr bool InBlock(int cell) {
    const int row = cell / kGridSide;
    const int column = cell % kGridSide;
    return row >= kBlockFirst && row < kBlockFirst + kBlockSide && column >= kBlockFirst &&
           column < kBlockFirst + kBlockSide;
}

// Types the world into a board that shows the window's start texts.
inline void TypeWorld(Board& board) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!InBlock(cell)) {
            board.SetText(CellField::Griglia, cell, "O");
        }
    }
    board.SetText(CellField::Griglia, kTopLeftTerminal, "T");
    board.SetText(CellField::Griglia, kBottomRightTerminal, "T");
    board.SetText(TextField::Gamma, "1");
}

}  // namespace pi::example
