#include "engine/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace pi {

namespace {

// A decimal number as the text spells it, before it is rounded to a double.
struct DecimalNumber {
    bool negative = false;
    std::string digits;         // every mantissa digit, the decimal separator left out
    std::int64_t pointPos = 0;  // how many of `digits` stand before the separator
    std::int64_t exponent = 0;  // the exponent part, saturated far beyond any double
};

constexpr std::int64_t kExponentLimit = 1'000'000'000;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Consumes a leading "+", "-" or the format's minus sign; true when negative.
bool TakeSign(std::string_view& text, const NumberFormat& format) {
    if (text.empty()) {
        return false;
    }
    if (text.front() == '+') {
        text.remove_prefix(1);
        return false;
    }
    if (text.front() == '-') {
        text.remove_prefix(1);
        return true;
    }
    if (!format.minusSign.empty() && text.starts_with(format.minusSign)) {
        text.remove_prefix(format.minusSign.size());
        return true;
    }
    return false;
}

// Consumes a decimal separator: the format's own, "." or ",".
bool TakeSeparator(std::string_view& text, const NumberFormat& format) {
    if (!format.decimalSeparator.empty() && text.starts_with(format.decimalSeparator)) {
        text.remove_prefix(format.decimalSeparator.size());
        return true;
    }
    if (!text.empty() && (text.front() == '.' || text.front() == ',')) {
        text.remove_prefix(1);
        return true;
    }
    return false;
}

bool Parse(std::string_view text, const NumberFormat& format, DecimalNumber& number) {
    text = TrimBlanks(text);
    number.negative = TakeSign(text, format);

    bool seenSeparator = false;
    while (!text.empty()) {
        if (IsDigit(text.front())) {
            number.digits.push_back(text.front());
            text.remove_prefix(1);
        } else if (!seenSeparator && TakeSeparator(text, format)) {
            seenSeparator = true;
            number.pointPos = static_cast<std::int64_t>(number.digits.size());
        } else {
            break;
        }
    }
    if (number.digits.empty()) {
        return false;
    }
    if (!seenSeparator) {
        number.pointPos = static_cast<std::int64_t>(number.digits.size());
    }

    if (!text.empty() && (text.front() == 'E' || text.front() == 'e')) {
        text.remove_prefix(1);
        const bool negativeExponent = TakeSign(text, format);
        if (text.empty() || !IsDigit(text.front())) {
            return false;
        }
        std::int64_t exponent = 0;
        while (!text.empty() && IsDigit(text.front())) {
            exponent = std::min(exponent * 10 + (text.front() - '0'), kExponentLimit);
            text.remove_prefix(1);
        }
        number.exponent = negativeExponent ? -exponent : exponent;
    }
    return text.empty();
}

double Signed(bool negative, double magnitude) {
    return negative ? -magnitude : magnitude;
}

// The double nearest to the number, or BeyondRealRange.
Conversion<double> Round(const DecimalNumber& number) {
    const std::string& digits = number.digits;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return Signed(number.negative, 0.0);
    }
    const std::size_t last = digits.find_last_not_of('0');

    // The value is 0.d1d2d3... times 10^leading, d1 being the first non-zero digit.
    const std::int64_t leading =
        number.pointPos - static_cast<std::int64_t>(first) + number.exponent;
    if (leading > 310) {
        return FailureReason::BeyondRealRange;
    }
    if (leading < -330) {
        return Signed(number.negative, 0.0);
    }

    // Significant digits as an integer, times 10^scale.
    const std::size_t count = last - first + 1;
    const std::int64_t scale = leading - static_cast<std::int64_t>(count);
    std::string canonical;
    canonical.reserve(count + 24);
    canonical.append(digits, first, count);
    canonical.push_back('e');
    canonical.append(std::to_string(scale));

    double magnitude = 0.0;
    const auto [end, error] =
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        // from_chars reports underflow to zero the same way as overflow.
        if (leading > 0) {
            return FailureReason::BeyondRealRange;
        }
        return Signed(number.negative, 0.0);
    }
    if (error != std::errc() || end != canonical.data() + canonical.size()) {
        return FailureReason::NotANumber;
    }
    return Signed(number.negative, magnitude);
}

}  // namespace

Conversion<double> TextToReal(std::string_view text, const NumberFormat& format) {
    DecimalNumber number;
    if (!Parse(text, format, number)) {
        return FailureReason::NotANumber;
    }
    return Round(number);
}

Conversion<Whole> TextToWhole(std::string_view text, const NumberFormat& format) {
    const Conversion<double> real = TextToReal(text, format);
    if (!real.ok()) {
        return real.reason();
    }
    const double value = real.value();
    // Round to nearest, halves to even. value - floor(value) is exact.
    double rounded = std::floor(value);
    const double fraction = value - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) {
        rounded += 1.0;
    }
    if (rounded < std::numeric_limits<Whole>::min() ||
        rounded > std::numeric_limits<Whole>::max()) {
        return FailureReason::BeyondWholeRange;
    }
    return static_cast<Whole>(rounded);
}

std::string RealToText(double value, const NumberFormat& format) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value < 0 ? format.minusSign + "Inf" : "Inf");
    }

    // 15 significant digits, exactly rounded: "d.dddddddddddddde[+-]x".
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));

    const bool negative = scientific.front() == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t ePos = scientific.find('e');
    std::string digits;
    digits.push_back(scientific[mantissaStart]);
    digits.append(scientific.substr(mantissaStart + 2, ePos - mantissaStart - 2));
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(ePos + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    const std::size_t last = digits.find_last_not_of('0');
    if (last == std::string::npos) {
        return "0";  // zero, negative zero included
    }
    // The largest doubles round up beyond the largest double; keep the text readable.
    if (exponent == 308 && digits > "179769313486231") {
        digits = "179769313486231";
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = negative ? format.minusSign : std::string();
    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0) {
            text += '0';
            text += format.decimalSeparator;
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerDigits) {
                text += digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                text.append(digits, 0, integerDigits);
                text += format.decimalSeparator;
                text.append(digits, integerDigits);
            }
        }
        return text;
    }

    text += digits.front();
    if (digits.size() > 1) {
        text += format.decimalSeparator;
        text.append(digits, 1);
    }
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        text += '0';
    }
    text += std::to_string(magnitude);
    return text;
}

std::string WholeToText(Whole value, const NumberFormat& format) {
    const int wide = value;
    if (wide < 0) {
        return format.minusSign + std::to_string(-wide);
    }
    return std::to_string(wide);
}

}  // namespace pi
