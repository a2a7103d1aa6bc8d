// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Language.h"

namespace pi {

// Compares only what precedes the first separator, or everything without one: "it_CH" matches,
// "ita" does not.
bool IsItalian(std::string_view language) {
    const std::string_view first = language.substr(0, language.find_first_of("-_.@"));
    return first.size() == 2 && (first[0] == 'i' || first[0] == 'I') &&
           (first[1] == 't' || first[1] == 'T');
}

}  // namespace pi
