// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Characters.h"

namespace pi {

namespace {

// The length of the character at the start of a non-empty text.
std::size_t LengthAt(std::string_view text) {
    // A byte that starts no character counts as one, so the loops that step by this length move
    // forward on malformed text too.
    const auto decoded = DecodeAt(text);
    return decoded ? decoded->length : 1;
}

}  // namespace

// Reads byte 0 unchecked, so the text must not be empty. Surrogates pass: ED A0 80 decodes to
// 0xD800, because only overlong forms and values above 0x10FFFF are refused at the end.
std::optional<Decoded> DecodeAt(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80U) {
        return Decoded{lead, 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2, codePoint = lead & 0x1FU, smallest = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3, codePoint = lead & 0x0FU, smallest = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4, codePoint = lead & 0x07U, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes would be read.
    if (text.size() < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80U) {
            return std::nullopt;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6U) | (byte(i) & 0x3FU);
    }
    // C0 80 would decode to 0, below the 0x80 that needs two bytes, so it is refused as overlong.
    if (codePoint < smallest || codePoint > 0x10FFFF) {
        return std::nullopt;
    }
    return Decoded{codePoint, length};
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        text.remove_prefix(LengthAt(text));
        ++count;
    }
    return count;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t characters = 0; characters < count && end < text.size(); ++characters) {
        end += LengthAt(text.substr(end));
    }
    return text.substr(0, end);
}

}  // namespace pi
