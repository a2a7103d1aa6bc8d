// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Box.h"
#include "engine/NumberFormat.h"
#include "web/PageBoard.h"

namespace pi {

// Gives every box and button of the page its help, as its tooltip (title)
// and its accessible description, and every box its name for screen
// readers, as the desktop's window does.
void GiveHelp(const PageBoard& board, const NumberFormat& format);

// The tooltip of the box, renewed as the pointer comes onto it: when its
// text is wider than the box, the whole text first (as the desktop shows
// it), then the help; else the help alone.
void RenewToolTip(const PageBoard& board, const NumberFormat& format, const Box& box);

}  // namespace pi
