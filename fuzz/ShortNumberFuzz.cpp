// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary doubles (the first 8 bytes of the input, little-endian) to
// ShortNumberText under each format and checks, for every finite value, that
// the text is honest about the value's 15-digit rounding R, the number
// RealToText writes:
//   - it has at most kShortNumberLength characters (code points), valid UTF-8;
//   - it is R's text itself where that fits;
//   - it is kNumberTooLong only where no honest text fits: R below zero with
//     an exponent of three digits, as a rounding of it would show too;
//   - otherwise it is a number text of the format, and TextToReal reads it,
//     or gives BeyondRealRange for the largest values' rounding up
//     ("2E+308"), which is still an honest rounding of R;
//   - it lies within half a unit of its last digit of R (the plain form: its
//     last decimal; the exponent form: its mantissa's last digit times the
//     power), and shows a digit other than 0;
//   - in the plain form, its integer part has the digits of R's integer part,
//     or one more where the rounding carried into a new digit ("10,000" for
//     9.99999): no integer digit dropped;
//   - it takes the exponent form only where no plain one fits: R's integer
//     part, rounded, is too long, or the most decimals that fit round it to
//     zero;
//   - it has the minus sign exactly where R is below zero. RealToText writes
//     negative zero as "0", and so does this; every other value keeps its
//     sign, however small it rounds.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "NumberReference.h"
#include "ui/ShortNumber.h"

namespace pi::fuzz {
namespace {

// How many code points a UTF-8 text has, or nothing where it is not valid.
std::optional<std::size_t> CodePoints(std::string_view text) {
    const std::optional<std::vector<char32_t>> points = CodePointsOf(text);
    return points ? std::optional<std::size_t>(points->size()) : std::nullopt;
}

void Check(double value, const NamedFormat& format) {
    if (!std::isfinite(value)) {
        return;  // no command writes a value beyond the range of a real
    }
    const std::string shown = ShortNumberText(value, format.format);
    const testing::FifteenDigits rounding = testing::RoundToFifteenDigits(value);
    const std::string written = testing::FifteenDigitText(rounding, format.format);
    const auto fault = [&](const char* what, const std::string& expected) {
        Fault(what, format, Hex(value), expected, "\"" + Escaped(shown) + "\"");
    };

    const std::optional<std::size_t> characters = CodePoints(shown);
    if (!characters) {
        fault("ShortNumberText writes a text that is not UTF-8", "UTF-8");
    }
    if (*characters > kShortNumberLength) {
        fault("ShortNumberText writes more characters than a cell holds",
              "at most " + std::to_string(kShortNumberLength) + " characters");
    }
    const bool negative = rounding.value < 0;
    if (CodePoints(written).value_or(0) <= kShortNumberLength && shown != written) {
        fault("ShortNumberText shortens a text that fits", "\"" + Escaped(written) + "\"");
    }
    if (shown == kNumberTooLong) {
        const bool carriesToThreeDigits = rounding.exponent == 99 && rounding.digits.front() >= '5';
        if (!negative || (std::abs(rounding.exponent) < 100 && !carriesToThreeDigits)) {
            fault("ShortNumberText gives up where an honest text fits", "a rounding of " + written);
        }
        return;
    }

    const std::optional<std::string> ascii = AsciiNumber(shown, format.format);
    const bool signed_ = std::string_view(shown).starts_with(format.format.minusSign);
    const std::string_view beforeExponent = std::string_view(shown).substr(0, shown.find('E'));
    if (!ascii || beforeExponent.find_first_of(" \t+e") != std::string_view::npos ||
        (ascii->starts_with('-') && !signed_)) {
        fault("ShortNumberText writes no number text of the format", "a rounding of " + written);
    }
    const bool shownNegative = ascii->starts_with('-');
    if (shownNegative != negative) {
        fault("ShortNumberText changes the sign", "the sign of " + written);
    }

    const Conversion<double> readBack = TextToReal(shown, format.format);
    const long double shownValue = std::strtold(ascii->c_str(), nullptr);
    if (!readBack.ok()) {
        if (readBack.reason() != FailureReason::BeyondRealRange ||
            std::fabs(shownValue) <= static_cast<long double>(std::numeric_limits<double>::max())) {
            fault("TextToReal does not read ShortNumberText's text", Describe(readBack));
        }
    }

    // The unit of the last digit shown, and the integer part's digits.
    const std::string_view number(*ascii);
    const std::size_t e = number.find('e');
    const std::string_view mantissa =
        number.substr(shownNegative ? 1 : 0, e - (shownNegative ? 1 : 0));
    const int power =
        e == std::string_view::npos ? 0 : std::atoi(std::string(number.substr(e + 1)).c_str());
    const std::size_t point = mantissa.find('.');
    const int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    const std::string_view integer = mantissa.substr(0, point);
    if (mantissa.find_first_not_of("0.") == std::string_view::npos) {
        if (rounding.digits != "0") {
            fault("ShortNumberText shows a nonzero value as zero", "a rounding of " + written);
        }
        return;
    }
    if (integer.size() > 1 && integer.front() == '0') {
        fault("ShortNumberText writes a leading zero", "a rounding of " + written);
    }
    if (e != std::string_view::npos && integer.size() != 1) {
        fault("ShortNumberText's exponent form has not one digit before the separator",
              "a rounding of " + written);
    }

    char exact[64];
    std::snprintf(exact, sizeof exact, "%se%d", rounding.digits.c_str(),
                  rounding.exponent - static_cast<int>(rounding.digits.size()) + 1);
    const long double expected = std::fabs(std::strtold(exact, nullptr));
    const long double unit = std::pow(10.0L, static_cast<long double>(power - decimals));
    // Both readings are strtold's, each within a part in 2^63 of its decimal.
    const long double slack = (std::fabs(shownValue) + expected) * 1e-17L;
    if (std::fabs(std::fabs(shownValue) - expected) > unit / 2 + slack) {
        fault("ShortNumberText's text is not a rounding of the value's",
              "within half a unit of its last digit of " + written);
    }

    // The exponent form only where no plain form fits: the integer part,
    // rounded, is too long, or the most decimals that fit round it to zero.
    const std::size_t room = kShortNumberLength - (negative ? 1 : 0);
    if (e != std::string_view::npos) {
        const long double whole = std::floor(expected + 0.5L);
        const bool integerFits = whole < std::pow(10.0L, static_cast<long double>(room));
        const int mostDecimals = static_cast<int>(room) - 2;
        const bool roundsToZero =
            expected < 1 && expected < std::pow(10.0L, static_cast<long double>(-mostDecimals)) / 2;
        if (integerFits && (expected >= 1 || !roundsToZero)) {
            fault("ShortNumberText takes the exponent form where a plain one fits",
                  "a plain rounding of " + written);
        }
    }

    if (e == std::string_view::npos) {
        const std::size_t integerDigits =
            rounding.exponent < 0 ? 1 : static_cast<std::size_t>(rounding.exponent) + 1;
        const bool carried = integer.size() == integerDigits + 1 &&
                             integer.find_first_not_of('0', 1) == std::string_view::npos &&
                             integer.front() == '1';
        if (integer.size() != integerDigits && !carried) {
            fault("ShortNumberText drops or adds a digit of the integer part",
                  std::to_string(integerDigits) + " integer digits, as in " + written);
        }
    }
}

}  // namespace
}  // namespace pi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const double value = pi::fuzz::DoubleOf(data, size);
    for (const pi::fuzz::NamedFormat& format : pi::fuzz::Formats()) {
        pi::fuzz::Check(value, format);
    }
    return 0;
}
