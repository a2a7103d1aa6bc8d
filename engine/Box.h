// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/BoardFields.h"

namespace pi {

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

// Every box, in one fixed order: the single boxes in the order of
// kTextFields, then each array in the order of kCellFields, cell by cell.
const std::vector<Box>& AllBoxes();

}  // namespace pi
