#include "engine/CommandFailure.h"

#include <utility>

namespace pi {

CommandFailure::CommandFailure(Box box, std::string text, FailureReason reason)
    : box_(box), text_(std::move(text)), reason_(reason) {}

CommandFailure CommandFailure::Overflow(int cell) {
    return CommandFailure(CellBox{CellField::Vs, cell}, std::string(),
                          FailureReason::ResultBeyondRange);
}

std::string BoxName(const Box& box) {
    if (const auto* field = std::get_if<TextField>(&box)) {
        return std::string(FactsOf(*field).name);
    }
    const auto& cellBox = std::get<CellBox>(box);
    return std::string(FactsOf(cellBox.field).name) + "(" + std::to_string(cellBox.cell) + ")";
}

}  // namespace pi
