#include "engine/PolicyEvaluation.h"

#include <array>
#include <cmath>
#include <optional>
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

// The Delta text and the number it reads as. The sweep is the only writer of
// Delta while it runs, so the number of the text it last wrote is what reading
// the text anew would give.
class DeltaText {
  public:
    DeltaText(Board& board, const NumberFormat& format) : board_(board), format_(format) {
        Write(WholeToText(0, format));
    }

    double Shown() const { return shown_; }

    // Cells often change by the same amount; the text for it is shown already.
    void Show(double change) {
        if (written_ && change == written_.value()) {
            return;
        }
        RealToText(change, format_, text_);
        Write(text_);
        written_ = change;
    }

  private:
    void Write(const std::string& text) {
        board_.SetText(TextField::Delta, text);
        shown_ = TextToReal(text, format_).value();
    }

    Board& board_;
    const NumberFormat& format_;
    std::string text_;
    double shown_ = 0.0;
    std::optional<double> written_;  // the change whose text Delta shows
};

}  // namespace

bool EvaluatePolicy(Board& board, const NumberFormat& format) {
    std::array<double, kCellCount> newValues{};
    DeltaText delta(board, format);
    BoardReader reader(board, format);

    MoveProbabilities p;  // carried over a Policy text that is no code
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (reader.Kind(cell) != CellKind::Free) {
            continue;
        }
        const auto outcomes = GatherMoveOutcomes(reader, cell);
        if (const auto found = LookUpPolicyCode(board.GetText(CellField::Policy, cell))) {
            p = *found;
        }
        const double g = reader.Real(TextField::Gamma);

        const CheckedArithmetic math(cell);
        double s = Term(math, g, outcomes[0], p.pU);
        s = math.Add(s, Term(math, g, outcomes[1], p.pR));
        s = math.Add(s, Term(math, g, outcomes[2], p.pD));
        const auto slot = static_cast<std::size_t>(cell);
        newValues[slot] = math.Add(s, Term(math, g, outcomes[3], p.pL));

        const double change = std::fabs(math.Subtract(reader.CellValue(cell), newValues[slot]));
        if (change >= delta.Shown()) {
            delta.Show(change);
        }
    }

    std::string valueText;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (reader.Kind(cell) == CellKind::Obstacle) {
            board.SetText(CellField::Vs, cell, kObstacleMarker);
        } else {
            RealToText(newValues[static_cast<std::size_t>(cell)], format, valueText);
            board.SetText(CellField::Vs, cell, valueText);
        }
    }

    const double largestChange = ReadReal(board, format, TextField::Delta);
    return largestChange < ReadReal(board, format, TextField::Teta);
}

}  // namespace pi
