// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace pi {

// A text's characters as the user counts them, in UTF-8 where a lone
// surrogate is held in three bytes of its own (as a box's text arrives from
// the desktop or the page): each code point is one character, and so is each
// byte that starts none.

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// The character at the start of a non-empty text; nothing for a byte that
// starts no character.
std::optional<Decoded> DecodeAt(std::string_view text);

// How many characters the text holds.
std::size_t CharacterCount(std::string_view text);

// The text's first `count` characters, or the whole of a shorter text.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

}  // namespace pi
