// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace pi::fuzz
