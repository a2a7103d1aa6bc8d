// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace pi {

// The four moves, in the canonical order of every policy code, every list of
// outcomes and every sum of terms.
enum class Move { Up, Right, Down, Left };
inline constexpr std::array<Move, 4> kMoves = {Move::Up, Move::Right, Move::Down, Move::Left};

// The letter of each move in a policy code, in the order of kMoves.
inline constexpr std::string_view kMoveLetters = "URDL";

}  // namespace pi
