// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PolicyEvaluation.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/BoardReader.h"
#include "engine/CellKind.h"
#include "engine/CheckedArithmetic.h"
#include "engine/Markers.h"
#include "engine/MoveModel.h"
#include "engine/NumberText.h"
#include "engine/PolicyCode.h"

namespace pi {

namespace {

// (g * v + r) * p, each operation rounded on its own.
double Term(const CheckedArithmetic& math, double g, const MoveOutcome& outcome, double p) {
    const double plain = math.Add(math.Multiply(g, outcome.successorValue), outcome.reward);
    return math.Multiply(plain, p);
}

}  // namespace

bool EvaluatePolicy(Board& board, const NumberFormat& format) {
    std::array<double, kCellCount> newValues{};
    BoardReader reader(board, format);

    // The sweep alone writes Delta while it runs, so the number the text it
    // wrote last reads as is the number Delta shows.
    double deltaShown = 0.0;
    const auto showDelta = [&](const std::string& text) {
        board.SetText(TextField::Delta, text);
        deltaShown = TextToReal(text, format).value();
    };
    showDelta(WholeToText(0, format));

    for (int cell = 0; cell < kCellCount; ++cell) {
        if (reader.Kind(cell) != CellKind::Free) {
            continue;
        }
        const auto outcomes = GatherMoveOutcomes(reader, cell);
        // A Policy text that is no code is no move: every probability 0.
        const MoveProbabilities p =
            LookUpPolicyCode(board.GetText(CellField::Policy, cell)).value_or(MoveProbabilities{});
        const double g = reader.Real(TextField::Gamma);

        const CheckedArithmetic math(cell);
        double s = Term(math, g, outcomes[0], p.pU);
        s = math.Add(s, Term(math, g, outcomes[1], p.pR));
        s = math.Add(s, Term(math, g, outcomes[2], p.pD));
        const auto slot = static_cast<std::size_t>(cell);
        newValues[slot] = math.Add(s, Term(math, g, outcomes[3], p.pL));

        const double change = std::fabs(math.Subtract(reader.CellValue(cell), newValues[slot]));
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

    const double largestChange = ReadReal(board, format, TextField::Delta);
    return largestChange < ReadReal(board, format, TextField::Teta);
}

}  // namespace pi
