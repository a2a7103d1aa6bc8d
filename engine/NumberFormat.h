// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace pi {

// The parts of the user's locale that number texts use, each a UTF-8 text
// since a locale's minus sign may lie outside ASCII (U+2212, for one).
struct NumberFormat {
    std::string decimalSeparator;
    std::string minusSign;
};

// The format the start texts are written in: "0,9", "-1,0".
inline NumberFormat CommaFormat() {
    return {",", "-"};
}

}  // namespace pi
