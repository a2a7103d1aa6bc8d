// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"

#include <fast_float/fast_float.h>
#include <fmt/compile.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace pi {

namespace {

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

// Takes a leading "+", "-" or the format's minus sign off `rest`; true for a minus.
bool TakeSign(std::string_view& rest, const NumberFormat& format) {
    if (rest.starts_with('+')) {
        rest.remove_prefix(1);
        return false;
    }
    if (rest.starts_with('-')) {
        rest.remove_prefix(1);
        return true;
    }
    if (!format.minusSign.empty() && rest.starts_with(format.minusSign)) {
        rest.remove_prefix(format.minusSign.size());
        return true;
    }
    return false;
}

// Takes a decimal separator (the format's own, "." or ",") off `rest`.
bool TakeSeparator(std::string_view& rest, const NumberFormat& format) {
    if (!format.decimalSeparator.empty() && rest.starts_with(format.decimalSeparator)) {
        rest.remove_prefix(format.decimalSeparator.size());
        return true;
    }
    if (rest.starts_with('.') || rest.starts_with(',')) {
        rest.remove_prefix(1);
        return true;
    }
    return false;
}

// Copies the digits at the start of `rest` to `out` and takes them off;
// returns how many there were.
std::size_t TakeDigits(std::string_view& rest, char*& out) {
    std::size_t count = 0;
    while (count < rest.size() && IsDigit(rest[count])) {
        *out++ = rest[count];
        ++count;
    }
    rest.remove_prefix(count);
    return count;
}

// Writes the number a text spells to `out` in the ASCII form fast_float reads
// ("-12.5e-3"), never longer than the text, and returns its end; nullptr
// when the text is not a number.
char* AsciiNumber(std::string_view text, const NumberFormat& format, char* out) {
    text = TrimBlanks(text);
    if (TakeSign(text, format)) {
        *out++ = '-';
    }
    std::size_t digits = TakeDigits(text, out);
    if (TakeSeparator(text, format)) {
        *out++ = '.';
        digits += TakeDigits(text, out);
    }
    if (digits == 0) {
        return nullptr;
    }
    if (text.starts_with('E') || text.starts_with('e')) {
        text.remove_prefix(1);
        *out++ = 'e';
        if (TakeSign(text, format)) {
            *out++ = '-';
        }
        if (TakeDigits(text, out) == 0) {
            return nullptr;
        }
    }
    return text.empty() ? out : nullptr;
}

}  // namespace

Conversion<double> TextToReal(std::string_view text, const NumberFormat& format) {
    std::string asciiForm(text.size(), '\0');  // never longer than the text
    char* const ascii = asciiForm.data();
    const char* const end = AsciiNumber(text, format, ascii);
    if (end == nullptr) {
        return FailureReason::NotANumber;
    }
    // fast_float finds the nearest double for any number of digits and any
    // exponent: an infinity where that lies beyond the largest double, a zero
    // of the number's sign below the smallest subnormal. Version 3.9 reports
    // neither as an error; from 4.0 both come with result_out_of_range.
    double value = 0.0;
    const auto [stop, error] = fast_float::from_chars(ascii, end, value);
    if ((error != std::errc() && error != std::errc::result_out_of_range) || stop != end) {
        return FailureReason::NotANumber;
    }
    if (std::isinf(value)) {
        return FailureReason::BeyondRealRange;
    }
    return value;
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
    if (value == 0.0) {
        return "0";  // negative zero included
    }

    // "d.dddddddddddddde+dd": the exact binary value rounded to 15 significant
    // digits, to nearest with ties to even, and the exponent of the first.
    // {fmt} computes it alike on every target and ignores the C locale; the
    // format is read when this compiles, so only the writing of a double is built.
    std::array<char, 32> scientific{};
    const char* const end =
        fmt::format_to(scientific.data(), FMT_COMPILE("{:.14e}"), std::fabs(value));
    const char* const exponentStart = scientific.data() + 17;
    const std::string_view exponentText(exponentStart,
                                        static_cast<std::size_t>(end - exponentStart));  // "+308"
    int exponent = 0;
    std::from_chars(exponentText.data() + 1, end, exponent);
    if (exponentText.front() == '-') {
        exponent = -exponent;
    }
    // The 15 digits side by side, the first moved onto the point.
    scientific[1] = scientific[0];
    std::string_view digits(scientific.data() + 1, 15);

    // The largest doubles round up beyond the largest double; keep the text readable.
    constexpr std::string_view kLargest = "179769313486231";
    if (exponent == 308 && digits > kLargest) {
        digits = kLargest;
    }
    while (digits.back() == '0') {
        digits.remove_suffix(1);
    }

    std::string text = value < 0 ? format.minusSign : std::string();
    if (exponent < -4 || exponent > 14) {
        text += digits.front();
        if (digits.size() > 1) {
            text += format.decimalSeparator;
            text += digits.substr(1);
        }
        text += 'E';
        text += exponentText;
    } else if (exponent < 0) {
        text += '0';
        text += format.decimalSeparator;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else if (const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
               digits.size() <= integerDigits) {
        text += digits;
        text.append(integerDigits - digits.size(), '0');
    } else {
        text += digits.substr(0, integerDigits);
        text += format.decimalSeparator;
        text += digits.substr(integerDigits);
    }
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
