// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace pi {

// A table of facts about an enum holds one row per member, in the order the
// members are declared, so that a member's row is found by its position.
template <typename Enum>
constexpr std::size_t IndexOf(Enum member) {
    return static_cast<std::size_t>(member);
}

namespace detail {
// Whether row k of the table is about the member at position k; `member`
// gives a row's member.
template <typename Table>
constexpr bool InDeclarationOrder(const Table& table, auto member) {
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (IndexOf(member(table[k])) != k) {
            return false;
        }
    }
    return true;
}
}  // namespace detail

}  // namespace pi
