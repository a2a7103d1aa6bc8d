// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Board.h"
#include "engine/Initialisation.h"
#include "engine/MemoryBoard.h"
#include "engine/NumberFormat.h"
#include "engine/PolicyEvaluation.h"

namespace pi::bench {

// The number format every benchmark reads and writes.
inline const NumberFormat kFormat = CommaFormat();

// Types the world the benchmarks run on into the board: a 10 by 10 grid with
// obstacles ("O"), two terminal cells ("T") and mostly free cells ("."), and a
// reward of 10 for reaching a terminal cell.
inline void TypeBenchmarkWorld(Board& board) {
    constexpr std::array<std::string_view, kGridSide> rows = {
        "........T.", ".OO.......", "....O.....", "..O...OO..", "..........",
        "...OOO....", ".......O..", ".O........", "....O..O..", "T.........",
    };
    for (int cell = 0; cell < kCellCount; ++cell) {
        const char mark = rows[static_cast<std::size_t>(cell / kGridSide)]
                              [static_cast<std::size_t>(cell % kGridSide)];
        if (mark != '.') {
            board.SetText(CellField::Griglia, cell, std::string(1, mark));
        }
    }
    board.SetText(TextField::RinPos, "10");
}

// The benchmark world, initialised and swept a few times so every value text
// has 15 digits.
inline MemoryBoard SweptBenchmarkWorld() {
    MemoryBoard board;
    TypeBenchmarkWorld(board);
    InitialiseBoard(board, kFormat);
    for (int sweep = 0; sweep < 5; ++sweep) {
        EvaluatePolicy(board, kFormat);
    }
    return board;
}

}  // namespace pi::bench
