// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace pi {

// The user's text as a report or a tooltip shows it inside one of the
// program's sentences. Every character that cannot be seen or that would
// reorder the sentence around it (control characters and NUL, format
// characters such as the bidirectional overrides and the zero-width ones,
// line and paragraph separators, a lone surrogate) is written as its code
// point, "<U+202E>"; a byte that is no part of a UTF-8 character as
// "<0xFF>". Lone surrogates arrive encoded as three bytes, as BoardText
// (window/ToQString.h) and the page write them. UTF-8 in and out.
std::string VisibleText(std::string_view text);

// VisibleText between U+2068 and U+2069, the first-strong isolate and its
// end, so that a right-to-left text stays in its place in the sentence.
std::string IsolatedText(std::string_view text);

}  // namespace pi
