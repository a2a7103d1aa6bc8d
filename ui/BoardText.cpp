// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardText.h"

namespace pi {

namespace {

// Converts UTF-16 to UTF-8 in one pass, joining each high unit with a low unit right after it and
// encoding any other unit by itself.
bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800U && unit <= 0xDBFFU;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00U && unit <= 0xDFFFU;
}

void AppendUtf8(std::string& out, char32_t c) {
    const auto put = [&](unsigned value) { out.push_back(static_cast<char>(value)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0U | (c >> 6U));
        put(0x80U | (c & 0x3FU));
    } else if (c < 0x10000) {
        // Surrogates are not rejected here: U+D800 becomes ED A0 80.
        put(0xE0U | (c >> 12U));
        put(0x80U | ((c >> 6U) & 0x3FU));
        put(0x80U | (c & 0x3FU));
    } else {
        put(0xF0U | (c >> 18U));
        put(0x80U | ((c >> 12U) & 0x3FU));
        put(0x80U | ((c >> 6U) & 0x3FU));
        put(0x80U | (c & 0x3FU));
    }
}

}  // namespace

std::string BoardText(std::u16string_view units) {
    std::string out;
    // A lower bound, since no unit yields less than one byte.
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // The length test must precede the look-ahead; a high surrogate at the end counts as lone.
        if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            AppendUtf8(out, 0x10000U + ((unit - 0xD800U) << 10U) + (units[i + 1] - 0xDC00U));
            // Without this the low half would be appended again as a lone surrogate.
            ++i;
        } else {
            AppendUtf8(out, unit);  // a lone surrogate keeps its code point
        }
    }
    return out;
}

}  // namespace pi
