// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the number texts must be, worked out apart from the engine's own
// conversions, for the engine tests and the fuzzers.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/NumberFormat.h"

namespace pi::testing {

// The bit pattern of a double: two doubles are the same, the sign of a zero
// included, exactly when their patterns are equal. Copied byte for byte, as
// std::bit_cast would, which libc++ 13 (Emscripten's) does not have.
inline std::uint64_t Bits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The double with that bit pattern.
inline double FromBits(std::uint64_t bits) {
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The C library's reading of a number in ASCII, such as "-12.5e-3" or
// "15e-7": correctly rounded for any number of digits, and an infinity for a
// number beyond the range of a double. The tests and fuzzers never set a
// locale, so the point is the C locale's; a text the library does not read
// to its end stops the run.
inline double LibraryReading(const std::string& ascii) {
    char* end = nullptr;
    const double value = std::strtod(ascii.c_str(), &end);
    if (end != ascii.c_str() + ascii.size()) {
        std::fprintf(stderr, "strtod stopped early in \"%s\"\n", ascii.c_str());
        std::abort();
    }
    return value;
}

// A finite value rounded to 15 significant digits as the C library's printf
// rounds it: the exact binary value, to nearest, ties to even.
struct FifteenDigits {
    std::string digits;  // 1..15 significant digits, no trailing zero; "0" for zero
    int exponent = 0;    // the decimal exponent of the first digit
    double value = 0.0;  // the rounding as a double, with the value's sign; +0 for zero
};

// A rounding that would read as beyond the largest double is taken down to
// 1.79769313486231E+308, the largest 15-digit value below it.
inline FifteenDigits RoundToFifteenDigits(double value) {
    if (value == 0.0) {
        return {"0", 0, 0.0};
    }
    char printed[64];  // "d.ddddddddddddddde+XX", the point as the C locale writes it
    std::snprintf(printed, sizeof printed, "%.14e", std::fabs(value));
    FifteenDigits rounding;
    const char* p = printed;
    while (rounding.digits.size() < 15) {
        if (*p >= '0' && *p <= '9') {
            rounding.digits += *p;
        }
        ++p;
    }
    while (*p != 'e') {
        ++p;
    }
    rounding.exponent = std::atoi(p + 1);
    // The digits as a whole number times a power of ten.
    const auto read = [](const std::string& digits, int exponent) {
        return LibraryReading(digits + "e" + std::to_string(exponent - 14));
    };
    rounding.value = read(rounding.digits, rounding.exponent);
    if (std::isinf(rounding.value)) {
        rounding.digits = "179769313486231";
        rounding.exponent = 308;
        rounding.value = read(rounding.digits, rounding.exponent);
    }
    while (rounding.digits.back() == '0') {
        rounding.digits.pop_back();
    }
    rounding.value = std::copysign(rounding.value, value);
    return rounding;
}

// The text RealToText must write for a finite value, given the value's
// 15-digit rounding: the digits plain while the exponent lies in -4..14
// ("-2,5", "0,0001", "123456789012345"), otherwise one digit, the rest after
// the separator and "E", the exponent's sign and at least two digits
// ("1,5E-07", "1E+100"). Zero, negative zero included, is "0".
inline std::string FifteenDigitText(const FifteenDigits& rounding, const NumberFormat& format) {
    const std::string& digits = rounding.digits;
    if (digits == "0") {
        return "0";
    }
    const int exponent = rounding.exponent;
    std::string text = rounding.value < 0 ? format.minusSign : "";
    if (exponent >= 0 && exponent <= 14) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            text += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            text += digits.substr(0, integerDigits) + format.decimalSeparator +
                    digits.substr(integerDigits);
        }
    } else if (exponent < 0 && exponent >= -4) {
        text += "0" + format.decimalSeparator +
                std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        text += digits.substr(0, 1);
        if (digits.size() > 1) {
            text += format.decimalSeparator + digits.substr(1);
        }
        char power[16];
        std::snprintf(power, sizeof power, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text += power;
    }
    return text;
}

}  // namespace pi::testing
