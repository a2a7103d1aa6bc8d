// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Initialisation.h"

#include <string>

#include "engine/BoardReader.h"
#include "engine/CellKind.h"
#include "engine/Markers.h"
#include "engine/NumberText.h"

namespace pi {

// Rebuilds the Vs and Policy texts of the whole grid from the marks and one initial value,
// converted before the loop.
void InitialiseBoard(Board& board, const NumberFormat& format) {
    // Going through a number normalises the spelling: under CommaFormat(), "0.50" is written to
    // the cells as "0,5".
    const std::string valueText = RealToText(ReadReal(board, format, TextField::Init), format);
    for (int cell = 0; cell < kCellCount; ++cell) {
        switch (CellKindOf(board.GetText(CellField::Griglia, cell))) {
            case CellKind::Obstacle:
                board.SetText(CellField::Vs, cell, kObstacleMarker);
                board.SetText(CellField::Policy, cell, kObstacleMarker);
                break;
            case CellKind::Terminal:
                // Vs must stay numeric here, since GatherMoveOutcomesInto reads a terminal
                // neighbour's value; it never reads an obstacle's.
                board.SetText(CellField::Vs, cell, valueText);
                board.SetText(CellField::Policy, cell, kTerminalMarker);
                break;
            case CellKind::Free:
                board.SetText(CellField::Vs, cell, valueText);
                board.SetText(CellField::Policy, cell, kInitialPolicy);
                break;
        }
    }
}

}  // namespace pi
