// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Board.h"
#include "engine/NumberFormat.h"

namespace pi {

// The body of "Inizializza Sistema". Reads Init once, then for every cell in
// index order writes its Vs text, then its Policy text, by its mark:
//
//   mark          Vs                         Policy
//   "O"           "OSTACOLO"                 "OSTACOLO"
//   "T"           RealToText(initial value)  "TERMINALE"
//   anything else RealToText(initial value)  "URDL"
//
// Throws CommandFailure, before writing anything, when Init does not convert.
// Touches no button.
void InitialiseBoard(Board& board, const NumberFormat& format);

}  // namespace pi
