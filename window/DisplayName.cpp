#include "window/DisplayName.h"

#include <variant>

namespace pi {

std::string DisplayName(const Box& box) {
    if (const auto* field = std::get_if<TextField>(&box)) {
        return std::string(FactsOf(*field).caption);
    }
    const auto& cellBox = std::get<CellBox>(box);
    return std::string(FactsOf(cellBox.field).caption) + ", riga " +
           std::to_string(cellBox.cell / kGridSide + 1) + ", colonna " +
           std::to_string(cellBox.cell % kGridSide + 1);
}

}  // namespace pi
