// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CellKind.h"

#include "engine/Markers.h"
#include "engine/SameText.h"

namespace pi {

// Classifies a mark by two whole-text comparisons, so no input is rejected: whatever matches
// neither falls through to Free.
CellKind CellKindOf(std::string_view mark) {
    if (SameText(mark, kObstacleMark)) {
        return CellKind::Obstacle;
    }
    if (SameText(mark, kTerminalMark)) {
        return CellKind::Terminal;
    }
    return CellKind::Free;
}

}  // namespace pi
