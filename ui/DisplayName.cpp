// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DisplayName.h"

#include <variant>

#include "ui/Translate.h"

namespace pi {

std::string DisplayName(const Box& box) {
    if (const auto* field = std::get_if<TextField>(&box)) {
        return std::string(FactsOf(*field).caption);
    }
    const auto& cellBox = std::get<CellBox>(box);
    //: A cell's box: %1 is the caption of its frame, %2 its row and %3 its
    //: column, both counted from 1 at the top left.
    return Arg(PI_TR("DisplayName", "%1, row %2, column %3"),
               {FactsOf(cellBox.field).caption, std::to_string(cellBox.cell / kGridSide + 1),
                std::to_string(cellBox.cell % kGridSide + 1)});
}

}  // namespace pi
