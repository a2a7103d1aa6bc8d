#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/MemoryBoard.h"
#include "engine/NumberFormat.h"

namespace pi::testing {

// A board whose marks come from ten rows of ten characters: '.' leaves the
// mark empty, any other character becomes a one-letter mark ("O", "T", "o").
inline MemoryBoard BoardWithGrid(const std::array<std::string_view, kGridSide>& rows) {
    MemoryBoard board;
    for (int row = 0; row < kGridSide; ++row) {
        for (int column = 0; column < kGridSide; ++column) {
            const char mark = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (mark != '.') {
                board.SetText(CellField::Griglia, row * kGridSide + column, std::string(1, mark));
            }
        }
    }
    return board;
}

inline const NumberFormat kComma = CommaFormat();
inline const NumberFormat kDot = {".", "-"};
// A format whose minus sign lies outside ASCII (U+2212) and whose decimal
// separator is the Arabic one (U+066B).
inline const NumberFormat kUnicode = {"\u066B", "\u2212"};

}  // namespace pi::testing
