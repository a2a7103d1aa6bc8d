// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Box.h"

namespace pi {

std::string BoxName(const Box& box) {
    if (const auto* field = std::get_if<TextField>(&box)) {
        return std::string(FactsOf(*field).name);
    }
    const auto& cellBox = std::get<CellBox>(box);
    return std::string(FactsOf(cellBox.field).name) + "(" + std::to_string(cellBox.cell) + ")";
}

const std::vector<Box>& AllBoxes() {
    // Built once, at the first call; later calls return the same vector.
    static const std::vector<Box> boxes = [] {
        std::vector<Box> all;
        for (const TextFieldFacts& facts : kTextFields) {
            all.emplace_back(facts.field);
        }
        // The arrays follow the 7 single boxes, 100 entries each, 307 in all: Vs(42) lies at index
        // 7 + 100 + 42 = 149.
        for (const CellFieldFacts& facts : kCellFields) {
            for (int cell = 0; cell < kCellCount; ++cell) {
                all.emplace_back(CellBox{facts.field, cell});
            }
        }
        return all;
    }();
    return boxes;
}

}  // namespace pi
