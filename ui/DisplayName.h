// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/Box.h"

namespace pi {

// A box as the user finds it in the window, by the caption of its label or
// frame: "Gamma", or a cell by its array, row and column, counted from 1:
// "V(s), row 1, column 1" is Vs(0) ("V(s), riga 1, colonna 1" in Italian).
// The captions are the window's own in every language; the words around them
// are translated. It names every control for screen readers and the box in a
// failure report, so that the two agree. UTF-8.
std::string DisplayName(const Box& box);

}  // namespace pi
