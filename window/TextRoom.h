// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

namespace pi {

// The widest text, in pixels, that the box shows whole without scrolling, as
// QLineEdit lays out its text: the style's contents rectangle for the box's
// frame, less the box's text margins, the margin QLineEdit keeps on either
// side of its text, and one pixel for the cursor.
int TextRoom(const QLineEdit& box);

}  // namespace pi
