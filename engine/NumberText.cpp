#include "engine/NumberText.h"

#include "engine/SignificantDigits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <system_error>

namespace pi {

namespace {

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

// The length of a leading "+", "-" or the format's minus sign at `p`, 0 when
// there is none; `negative` tells which.
std::size_t SignLength(std::string_view rest, const NumberFormat& format, bool& negative) {
    negative = false;
    if (rest.empty() || rest.front() == '+') {
        return rest.empty() ? 0 : 1;
    }
    if (rest.front() == '-') {
        negative = true;
        return 1;
    }
    if (!format.minusSign.empty() && rest.starts_with(format.minusSign)) {
        negative = true;
        return format.minusSign.size();
    }
    return 0;
}

// The length of a decimal separator at the start of `rest` (the format's
// own, "." or ","), 0 when there is none.
std::size_t SeparatorLength(std::string_view rest, const NumberFormat& format) {
    if (!format.decimalSeparator.empty() && rest.starts_with(format.decimalSeparator)) {
        return format.decimalSeparator.size();
    }
    if (!rest.empty() && (rest.front() == '.' || rest.front() == ',')) {
        return 1;
    }
    return 0;
}

// A number text taken apart: sign, mantissa digits and exponent.
struct Spelling {
    bool negative = false;
    std::string_view mantissa;        // digits and at most one separator, as typed
    std::uint64_t significand = 0;    // the digits from the first non-zero one, while they fit
    int significantDigits = 0;        // how many digits `significand` holds, capped
    bool digitsDropped = false;       // whether digits beyond those were left out
    std::int64_t fractionDigits = 0;  // digits after the separator
    std::int64_t leading = 0;         // the value is 0.d1d2... times 10^(leading + exponent)
    std::int64_t exponent = 0;        // saturated far beyond any double
    bool zero = true;
};

constexpr int kExactDigits = 15;  // 10^15 < 2^53: such a significand is an exact double

bool Parse(std::string_view text, const NumberFormat& format, Spelling& number) {
    text = TrimBlanks(text);
    std::size_t pos = SignLength(text, format, number.negative);

    const std::size_t mantissaStart = pos;
    std::int64_t digitCount = 0;
    bool seenSeparator = false;
    while (pos < text.size()) {
        const char c = text[pos];
        if (IsDigit(c)) {
            ++digitCount;
            number.zero = number.zero && c == '0';
            if (seenSeparator) {
                ++number.fractionDigits;
            }
            if (!number.zero) {
                if (number.significantDigits < kExactDigits) {
                    number.significand = number.significand * 10 + static_cast<unsigned>(c - '0');
                    ++number.significantDigits;
                } else {
                    number.digitsDropped = true;
                }
                if (!seenSeparator) {
                    ++number.leading;
                }
            } else if (seenSeparator) {
                --number.leading;
            }
            ++pos;
            continue;
        }
        const std::size_t separator = seenSeparator ? 0 : SeparatorLength(text.substr(pos), format);
        if (separator == 0) {
            break;
        }
        seenSeparator = true;
        pos += separator;
    }
    if (digitCount == 0) {
        return false;
    }
    number.mantissa = text.substr(mantissaStart, pos - mantissaStart);

    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        pos += SignLength(text.substr(pos), format, negativeExponent);
        if (pos == text.size() || !IsDigit(text[pos])) {
            return false;
        }
        while (pos < text.size() && IsDigit(text[pos])) {
            number.exponent = std::min(number.exponent * 10 + (text[pos] - '0'), kExponentLimit);
            ++pos;
        }
        if (negativeExponent) {
            number.exponent = -number.exponent;
        }
    }
    return pos == text.size();
}

double Signed(bool negative, double magnitude) {
    return negative ? -magnitude : magnitude;
}

// Exact powers of ten as doubles: 10^22 is the largest.
constexpr auto kExactPowersOfTen = [] {
    std::array<double, 23> powers{};
    powers[0] = 1.0;
    for (std::size_t k = 1; k < powers.size(); ++k) {
        powers[k] = powers[k - 1] * 10.0;
    }
    return powers;
}();

// The nearest double for up to 15 significant digits and a small scale: the
// significand and the power of ten are both exact, so one multiplication or
// division, rounded once, gives the nearest double.
bool NearestByExactOperation(const Spelling& number, double& magnitude) {
    if (number.digitsDropped) {
        return false;
    }
    // Trailing zeros before the separator count in `leading`, not in the significand.
    const std::int64_t scale = number.leading + number.exponent - number.significantDigits;
    if (scale < -22 || scale > 22) {
        return false;
    }
    const auto significand = static_cast<double>(number.significand);
    const double power = kExactPowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
    magnitude = scale < 0 ? significand / power : significand * power;
    return true;
}

// The nearest double for any number, through from_chars on a plain ASCII
// form of the digits, "123.45e-6".
Conversion<double> NearestByLibrary(const Spelling& number) {
    std::string canonical;
    canonical.reserve(number.mantissa.size() + 24);
    for (const char c : number.mantissa) {
        if (IsDigit(c)) {
            canonical.push_back(c);
        }
    }
    // The digits as an integer, times 10^(exponent - fraction digits).
    canonical.push_back('e');
    canonical.append(std::to_string(number.exponent - number.fractionDigits));

    double magnitude = 0.0;
    const auto [end, error] =
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        // from_chars reports underflow to zero the same way as overflow.
        if (number.leading + number.exponent > 0) {
            return FailureReason::BeyondRealRange;
        }
        return 0.0;
    }
    if (error != std::errc() || end != canonical.data() + canonical.size()) {
        return FailureReason::NotANumber;
    }
    return magnitude;
}

// The length of the text RealToText writes, so that it is allocated once.
std::size_t TextLength(std::size_t digitCount, int exponent, bool plain, bool negative,
                       const NumberFormat& format) {
    std::size_t length = negative ? format.minusSign.size() : 0;
    const std::size_t separator = format.decimalSeparator.size();
    if (plain && exponent < 0) {
        return length + 1 + separator + static_cast<std::size_t>(-exponent - 1) + digitCount;
    }
    if (plain) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        return length + std::max(digitCount, integerDigits) +
               (digitCount > integerDigits ? separator : 0);
    }
    length += digitCount + (digitCount > 1 ? separator : 0) + 2;  // mantissa, "E" and sign
    const int magnitude = exponent < 0 ? -exponent : exponent;
    return length + (magnitude >= 100 ? 3 : 2);
}

}  // namespace

Conversion<double> TextToReal(std::string_view text, const NumberFormat& format) {
    Spelling number;
    if (!Parse(text, format, number)) {
        return FailureReason::NotANumber;
    }
    if (number.zero) {
        return Signed(number.negative, 0.0);
    }
    const std::int64_t magnitudeExponent = number.leading + number.exponent;
    if (magnitudeExponent > 310) {
        return FailureReason::BeyondRealRange;
    }
    if (magnitudeExponent < -330) {
        return Signed(number.negative, 0.0);
    }
    double magnitude = 0.0;
    if (!NearestByExactOperation(number, magnitude)) {
        const Conversion<double> nearest = NearestByLibrary(number);
        if (!nearest.ok()) {
            return nearest;
        }
        magnitude = nearest.value();
    }
    return Signed(number.negative, magnitude);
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

void RealToText(double value, const NumberFormat& format, std::string& text) {
    text.clear();
    if (!std::isfinite(value)) {
        text = std::isnan(value) ? "NaN" : (value < 0 ? format.minusSign + "Inf" : "Inf");
        return;
    }

    if (value == 0.0) {
        text = "0";  // negative zero included
        return;
    }
    auto [digits, exponent] = RoundToSignificantDigits(std::fabs(value));

    // The largest doubles round up beyond the largest double; keep the text readable.
    constexpr std::string_view kLargest = "179769313486231";
    if (exponent == 308 && std::string_view(digits.data(), digits.size()) > kLargest) {
        std::copy(kLargest.begin(), kLargest.end(), digits.begin());
    }
    std::size_t digitCount = 15;
    while (digits[digitCount - 1] == '0') {
        --digitCount;
    }

    const bool plain = exponent >= -4 && exponent <= 14;
    text.reserve(TextLength(digitCount, exponent, plain, value < 0, format));
    if (value < 0) {
        text += format.minusSign;
    }
    if (plain) {
        if (exponent < 0) {
            text += '0';
            text += format.decimalSeparator;
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text.append(digits.data(), digitCount);
        } else {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            if (digitCount <= integerDigits) {
                text.append(digits.data(), digitCount);
                text.append(integerDigits - digitCount, '0');
            } else {
                text.append(digits.data(), integerDigits);
                text += format.decimalSeparator;
                text.append(digits.data() + integerDigits, digitCount - integerDigits);
            }
        }
        return;
    }

    text += digits[0];
    if (digitCount > 1) {
        text += format.decimalSeparator;
        text.append(digits.data() + 1, digitCount - 1);
    }
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        text += '0';
    }
    char exponentDigits[8];
    const char* const exponentEnd =
        std::to_chars(std::begin(exponentDigits), std::end(exponentDigits), magnitude).ptr;
    text.append(exponentDigits, static_cast<std::size_t>(exponentEnd - exponentDigits));
}

std::string RealToText(double value, const NumberFormat& format) {
    std::string text;
    RealToText(value, format, text);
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
