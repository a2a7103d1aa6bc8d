// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/BoardFields.h"

namespace pi::picture {

// The picture's lengths, in the window's pixels: a cell's side, the grid's,
// the room for the rows' numbers on its left and the columns' above it, and
// the legend's marks, bar, ends' texts and caption below the grid; the
// picture is kWidth wide and kHeight high.
inline constexpr int kCell = 36;
inline constexpr int kGrid = kGridSide * kCell;
inline constexpr int kGridLeft = 18;
inline constexpr int kGridTop = 14;
inline constexpr int kWidth = kGridLeft + kGrid;
// The rows' numbers end this far left of the grid, the columns' stand this
// far above it.
inline constexpr int kLabelGap = 4;
// A cell's number: its baseline, centred in the cell.
inline constexpr double kNumberBaseline = kCell - 2.5;
inline constexpr int kMarkText = kGridTop + kGrid + 13;
inline constexpr int kLegendTop = kMarkText + 5;
inline constexpr int kLegendBar = 12;
// A mark's tick, through the bar and beyond it by this much.
inline constexpr int kMarkTick = 3;
inline constexpr int kLegendText = kLegendTop + kLegendBar + 13;
inline constexpr int kLegendCaption = kLegendText + 15;
inline constexpr int kHeight = kLegendCaption + 5;

// The room between the window and the picture beside or under it.
inline constexpr int kGap = 16;

}  // namespace pi::picture
