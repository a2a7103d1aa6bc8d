// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace pi {

// The program's only comparison of texts: the whole text, exact and
// case-sensitive, with no blank trimmed. "URDL" and "urdl" differ, and so do
// "URDL" and "URDL ".
constexpr bool SameText(std::string_view a, std::string_view b) {
    return a == b;
}

}  // namespace pi
