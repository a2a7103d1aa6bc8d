// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/FailureReason.h"
#include "engine/NumberFormat.h"

namespace pi {

// A whole number is a 16-bit signed integer.
using Whole = std::int16_t;

// The result of reading a number text: a value, or why there is none.
template <typename T>
class Conversion {
  public:
    // Implicit, so that a reading returns its value or its reason as it is.
    Conversion(T value) : ok_(true), value_(value) {}
    Conversion(FailureReason reason) : ok_(false), reason_(reason) {}

    bool ok() const { return ok_; }
    T value() const { return value_; }
    FailureReason reason() const { return reason_; }

  private:
    bool ok_;
    T value_{};
    FailureReason reason_{};
};

// The only conversions between texts and numbers. All four use the format's
// decimal separator and minus sign; under CommaFormat():
//
//   TextToReal("0,9") == 0.9        TextToReal(" 0,5 ") == 0.5
//   TextToReal("-1,0") == -1        TextToReal("") fails: NotANumber
//   TextToReal("1E999") fails: BeyondRealRange
//   TextToWhole("2,5") == 2         TextToWhole("3,5") == 4
//   TextToWhole("32768") fails: BeyondWholeRange
//   RealToText(1.0 / 3) == "0,333333333333333"
//   RealToText(0.1 + 0.2) == "0,3"  RealToText(1e-5) == "1E-05"
//
// TextToReal skips spaces and tabs at both ends; what remains is an optional
// sign ("+", "-" or the format's minus sign), ASCII digits with at most one
// decimal separator (the format's own, "." or ","), at least one digit, and an
// optional exponent: "E" or "e", an optional sign, one or more digits. The
// result is the double nearest to the exact value; a value that rounds beyond
// the largest double fails, one that rounds below the smallest becomes a zero
// of its sign.
Conversion<double> TextToReal(std::string_view text, const NumberFormat& format);

// Reads the text as TextToReal does, then rounds to the nearest whole number,
// halves to even; fails outside -32768..32767.
Conversion<Whole> TextToWhole(std::string_view text, const NumberFormat& format);

// The value rounded to 15 significant digits, to nearest, ties to even.
// Plain form while the rounded value's decimal exponent lies in -4..14
// ("-2,5", "0,0001", "123456789012345"), exponent form outside it ("1E-05",
// "-1,5E+20"). Never writes "-0". TextToReal reads every text it writes back
// as the 15-digit rounding; the few doubles whose rounding would exceed the
// largest double are written as the largest 15-digit value below it,
// 1,79769313486231E+308. A value that is not finite, which no command writes,
// is "Inf", the format's minus sign and "Inf", or "NaN".
std::string RealToText(double value, const NumberFormat& format);

// The decimal digits, with the format's minus sign when negative: "0", "-5".
std::string WholeToText(Whole value, const NumberFormat& format);

}  // namespace pi
