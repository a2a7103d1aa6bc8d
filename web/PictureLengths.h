// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/BoardFields.h"

namespace pi::picture {

// The picture's lengths, in the window's pixels: a cell's side, the grid's,
// and the legend's bar, its ends' texts and its caption below the grid; the
// picture is the grid's width and kHeight high.
inline constexpr int kCell = 36;
inline constexpr int kGrid = kGridSide * kCell;
inline constexpr int kLegendTop = kGrid + 8;
inline constexpr int kLegendBar = 12;
inline constexpr int kLegendText = kLegendTop + kLegendBar + 13;
inline constexpr int kLegendCaption = kLegendText + 15;
inline constexpr int kHeight = kLegendCaption + 5;

// The room between the window and the picture beside or under it.
inline constexpr int kGap = 16;

}  // namespace pi::picture
