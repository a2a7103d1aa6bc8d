#pragma once

#include <array>

namespace pi {

// A positive finite double rounded to 15 significant decimal digits, to
// nearest with ties to even: the value is d0.d1d2...d14 times 10^exponent.
// 1.0 / 3 gives "333333333333333" and -1; 2.5 gives "250000000000000" and 0.
struct SignificantDigits {
    std::array<char, 15> digits;
    int exponent;
};

// Rounds `magnitude` (> 0, finite) exactly: the digits are those of the exact
// binary value, not of a shorter decimal.
SignificantDigits RoundToSignificantDigits(double magnitude);

}  // namespace pi
