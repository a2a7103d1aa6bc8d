// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "engine/CommandFailure.h"

namespace pi {

// The real arithmetic of one cell. Each operation is one IEEE double
// operation, rounded on its own (the project builds with floating-point
// contraction off, so no two are fused); a result that is infinite or NaN
// throws CommandFailure::Overflow for the cell.
class CheckedArithmetic {
  public:
    explicit CheckedArithmetic(int cell) : cell_(cell) {}

    double Add(double a, double b) const { return Checked(a + b); }
    double Subtract(double a, double b) const { return Checked(a - b); }
    double Multiply(double a, double b) const { return Checked(a * b); }

  private:
    double Checked(double result) const {
        if (!std::isfinite(result)) {
            throw CommandFailure::Overflow(cell_);
        }
        return result;
    }

    int cell_;
};

}  // namespace pi
