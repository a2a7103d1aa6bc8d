// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PolicyEvaluation.h"

#include <array>
#include <string>

#include "engine/BoardReader.h"
#include "engine/CellBackup.h"
#include "engine/CellKind.h"
#include "engine/Markers.h"
#include "engine/NumberText.h"

namespace pi {

// Runs the sweep in two passes: the first computes each free cell's new value into a local array,
// the second writes the Vs texts. Holding the values back keeps later cells from reading a
// neighbour's new value. Delta is updated during the first pass and decides the result.
bool EvaluatePolicy(Board& board, const NumberFormat& format) {
    std::array<double, kCellCount> newValues{};
    BoardReader reader(board, format);

    // The sweep alone writes Delta while it runs, so the number the text it
    // wrote last reads as is the number Delta shows.
    double deltaShown = 0.0;
    const auto showDelta = [&](const std::string& text) {
        board.SetText(TextField::Delta, text);
        // Reading the text back makes later changes compare with the number as shown, which
        // formatting may have rounded.
        deltaShown = TextToReal(text, format).value();
    };
    showDelta(WholeToText(0, format));

    for (int cell = 0; cell < kCellCount; ++cell) {
        if (reader.Kind(cell) != CellKind::Free) {
            continue;
        }
        const CellBackup backup = BackUpCell(board, reader, cell);
        if (backup.failure) {
            throw *backup.failure;
        }
        newValues[static_cast<std::size_t>(cell)] = *backup.newValue;
        const double change = *backup.change;
        // Changes of 0.5, 0.2 and 0.7 take Delta from 0 to 0.5 and then 0.7.
        if (change >= deltaShown) {
            showDelta(RealToText(change, format));
        }
    }

    for (int cell = 0; cell < kCellCount; ++cell) {
        if (reader.Kind(cell) == CellKind::Obstacle) {
            board.SetText(CellField::Vs, cell, kObstacleMarker);
        } else {
            board.SetText(CellField::Vs, cell,
                          RealToText(newValues[static_cast<std::size_t>(cell)], format));
        }
    }

    // Teta is first read here, so a failure to convert it leaves the new Vs texts in place.
    const double largestChange = ReadReal(board, format, TextField::Delta);
    return largestChange < ReadReal(board, format, TextField::Teta);
}

}  // namespace pi
