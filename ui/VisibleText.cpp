// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/VisibleText.h"

#include <cstdint>
#include <cstdio>

#include "ui/Characters.h"
#include "ui/InvisibleRanges.h"

namespace pi {

namespace {

// Controls, surrogates, separators of lines and paragraphs, and Unicode's
// format characters (general category Cf).
bool IsInvisible(char32_t c) {
    for (const auto& range : kInvisibleRanges) {
        // Both ends of a range belong to it.
        if (c >= range[0] && c <= range[1]) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string VisibleText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    char name[16];
    while (!text.empty()) {
        const auto decoded = DecodeAt(text);
        if (!decoded) {
            std::snprintf(name, sizeof name, "<0x%02X>", static_cast<unsigned char>(text[0]));
            shown += name;
            // Drops only the one bad byte, so decoding resumes at the next and a good character
            // after it is kept.
            text.remove_prefix(1);
            continue;
        }
        if (IsInvisible(decoded->codePoint)) {
            // Four digits are the least, not the most: NUL gives "<U+0000>", U+E0001 gives
            // "<U+E0001>". Even eight digits would fit in name.
            std::snprintf(name, sizeof name, "<U+%04X>",
                          static_cast<std::uint32_t>(decoded->codePoint));
            shown += name;
        } else {
            shown += text.substr(0, decoded->length);
        }
        text.remove_prefix(decoded->length);
    }
    return shown;
}

std::string IsolatedText(std::string_view text) {
    // The text is made visible before the marks are added: a U+2069 of its own is spelled out by
    // then and cannot end the isolate early.
    return "\u2068" + VisibleText(text) + "\u2069";
}

}  // namespace pi
