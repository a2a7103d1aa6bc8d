#include "engine/CellKind.h"

#include "engine/SameText.h"

namespace pi {

CellKind CellKindOf(std::string_view mark) {
    if (SameText(mark, "O")) {
        return CellKind::Obstacle;
    }
    if (SameText(mark, "T")) {
        return CellKind::Terminal;
    }
    return CellKind::Free;
}

}  // namespace pi
