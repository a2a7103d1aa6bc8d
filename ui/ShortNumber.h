// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/NumberFormat.h"

namespace pi {

// The most characters of a number written in a cell of the picture or at a
// mark of its legend.
inline constexpr std::size_t kShortNumberLength = 6;

// What a number shows where no honest text of it fits.
inline constexpr std::string_view kNumberTooLong = "\u2026";

// A finite value in at most kShortNumberLength characters, as the program
// writes numbers (RealToText): as RealToText writes it where that fits;
// else rounded to as many decimals as fit, while that leaves a digit other
// than 0; else in exponent form ("1E+06"), its first digit followed by as
// many rounded ones as fit; else kNumberTooLong. Rounding never drops a
// digit of the integer part. UTF-8.
std::string ShortNumberText(double value, const NumberFormat& format);

}  // namespace pi
