// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/NumberFormat.h"
#include "ui/Help.h"

class QLineEdit;

namespace pi {

class Form1;

// Whether the box's text is wider than the room it has in the box, so that
// the box can show it only in part: measured with the box's font against its
// contents rectangle, as the box lays out its text.
bool TextOverflows(const QLineEdit& box);

// The tooltip of a box whose text overflows: the whole text in the lines of
// WholeTextLines, then the box's help, its toolTip(). Rich text, with the
// user's text escaped. Empty when the text fits; the box then shows its help
// alone.
QString WholeTextToolTip(const QLineEdit& box);

// The tooltip of a V(s) or Policy box: the whole text when it overflows, the
// box's help, then how the next sweep computes the cell's value
// (SweepWorkingText) or the next improvement scores it
// (ImprovementScoresText), read from the window's texts now. Rich text, with
// the user's text escaped. Empty for every other box.
QString CellWorkingToolTip(const Form1& form, const NumberFormat& format, const QLineEdit& box);

// Gives every text box and button of the window its help as its tooltip and its
// accessible description, and renews the help and the boxes' names (the window
// gives them when it creates the boxes) when the translation changes. When the
// tooltip of a box is asked for and its text overflows, the tooltip shows the
// whole text first, and a V(s) or Policy box's adds the cell's working
// (CellWorkingToolTip); nothing is computed before it is asked for.
void InstallHelp(Form1& form, const NumberFormat& format);

}  // namespace pi
