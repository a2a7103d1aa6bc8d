// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts a user may leave in any box, written once for the desktop's command
// tests and the page's check: every click must return, and a text that is not
// what the box takes gives the report of the failure and changes nothing else.

#include <string>
#include <vector>

namespace pi::testing {

// UTF-8.
inline std::vector<std::string> HostileTexts() {
    return {"",          " ",        "NaN",     "inf",          "-",
            "1E99999",   "-1E99999", "1E308",   "1E-99999",     "0x1F",
            "1,2,3",     "1..2",     "\u2212",  "\uFF11\uFF12", "OSTACOLO",
            "TERMINALE", "urdl",     "URDL ",   "\t1\t",        "e5",
            "+",         "-0",       "32767,5", "-32768,5",     std::string(5000, '9')};
}

}  // namespace pi::testing
