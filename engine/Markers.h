// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "engine/Move.h"

namespace pi {

// The grid marks of an obstacle and of a terminal cell.
inline constexpr std::string_view kObstacleMark = "O";
inline constexpr std::string_view kTerminalMark = "T";

// Texts the commands write that are neither numbers nor policy codes.
inline constexpr std::string_view kObstacleMarker = "OSTACOLO";
inline constexpr std::string_view kTerminalMarker = "TERMINALE";

// The policy of every free cell after initialisation: all four moves.
inline constexpr std::string_view kInitialPolicy = kMoveLetters;

}  // namespace pi
