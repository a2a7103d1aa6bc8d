// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace pi {

enum class CellKind { Free, Obstacle, Terminal };

// The kind of a cell, decided by its grid mark alone: exactly "O" is an
// obstacle, exactly "T" a terminal cell, and any other text (the empty text,
// "o", "0", " T", "OO", "OSTACOLO") a free cell.
CellKind CellKindOf(std::string_view mark);

}  // namespace pi
