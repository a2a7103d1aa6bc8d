// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "NumberReference.h"
#include "engine/NumberFormat.h"
#include "engine/NumberText.h"

namespace pi::fuzz {

struct NamedFormat {
    const char* name;
    NumberFormat format;
};

// The formats every text is tried under: the decimal comma, the decimal dot,
// and a minus sign outside ASCII (U+2212, as Swedish and Finnish write it).
inline const std::array<NamedFormat, 3>& Formats() {
    static const std::array<NamedFormat, 3> formats{{
        {"comma", {",", "-"}},
        {"dot", {".", "-"}},
        {"comma, U+2212 minus", {",", "\xE2\x88\x92"}},
    }};
    return formats;
}

// The text with every byte outside printable ASCII as \xHH, for reports.
inline std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            out += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out;
}

template <typename T>
std::string Describe(const Conversion<T>& conversion) {
    if (!conversion.ok()) {
        return std::string(FactsOf(conversion.reason()).name);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (%a)", static_cast<double>(conversion.value()),
                  static_cast<double>(conversion.value()));
    return text;
}

[[noreturn]] inline void Fault(const char* what, const NamedFormat& format, std::string_view text,
                               const std::string& expected, const std::string& actual) {
    std::fprintf(stderr,
                 "\n%s\n  format:   %s\n  text:     \"%s\"\n  expected: %s\n  actual:   %s\n", what,
                 format.name, Escaped(text).c_str(), expected.c_str(), actual.c_str());
    std::abort();
}

inline bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number a text spells, rewritten in the ASCII form strtod reads under
// the "C" locale ("-12.5e-3"), or nothing when the text is not a number: blanks
// (space, tab) at both ends; a sign ("+", "-" or the format's minus); digits
// with at most one separator (the format's own, "." or ","), one digit at
// least; an exponent "E" or "e", a sign, one digit at least.
inline std::optional<std::string> AsciiNumber(std::string_view text, const NumberFormat& format) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    std::string ascii;
    const auto takeSign = [&] {
        if (text.starts_with('+')) {
            text.remove_prefix(1);
        } else if (text.starts_with('-')) {
            text.remove_prefix(1);
            ascii += '-';
        } else if (!format.minusSign.empty() && text.starts_with(format.minusSign)) {
            text.remove_prefix(format.minusSign.size());
            ascii += '-';
        }
    };
    takeSign();
    int digits = 0;
    bool separator = false;
    while (!text.empty()) {
        if (IsAsciiDigit(text.front())) {
            ascii += text.front();
            text.remove_prefix(1);
            ++digits;
        } else if (!separator && !format.decimalSeparator.empty() &&
                   text.starts_with(format.decimalSeparator)) {
            text.remove_prefix(format.decimalSeparator.size());
            ascii += '.';
            separator = true;
        } else if (!separator && (text.front() == '.' || text.front() == ',')) {
            text.remove_prefix(1);
            ascii += '.';
            separator = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (text.starts_with('E') || text.starts_with('e')) {
        text.remove_prefix(1);
        ascii += 'e';
        takeSign();
        int exponentDigits = 0;
        while (!text.empty() && IsAsciiDigit(text.front())) {
            ascii += text.front();
            text.remove_prefix(1);
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    if (!text.empty()) {
        return std::nullopt;
    }
    return ascii;
}

// What TextToReal must give for the text.
inline Conversion<double> ExpectedReal(std::string_view text, const NumberFormat& format) {
    const std::optional<std::string> ascii = AsciiNumber(text, format);
    if (!ascii) {
        return FailureReason::NotANumber;
    }
    const double value = testing::LibraryReading(*ascii);
    if (std::isinf(value)) {
        return FailureReason::BeyondRealRange;
    }
    return value;
}

// A double as a report shows it: its shortest exact decimal and its bits.
inline std::string Hex(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
    return text;
}

// The double in the input's first 8 bytes, little-endian, zeros past its end.
inline double DoubleOf(const std::uint8_t* data, std::size_t size) {
    std::array<unsigned char, sizeof(double)> bytes{};
    std::memcpy(bytes.data(), data, size < bytes.size() ? size : bytes.size());
    double value = 0.0;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

// The code points of a UTF-8 text, or nothing where it is not valid UTF-8:
// a stray or missing continuation byte, an overlong form, a surrogate or a
// point beyond U+10FFFF.
inline std::optional<std::vector<char32_t>> CodePointsOf(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xC2 && lead < 0xE0 ? 2
                                   : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF5 ? 4
                                                                 : 0;
        if (length == 0 || i + length > text.size()) {
            return std::nullopt;
        }
        char32_t point = length == 1 ? lead : lead & (0x7FU >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0U) != 0x80U) {
                return std::nullopt;
            }
            point = (point << 6) | (next & 0x3FU);
        }
        const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
        if (overlong || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) {
            return std::nullopt;
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

}  // namespace pi::fuzz
