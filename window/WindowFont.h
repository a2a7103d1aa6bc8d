// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace pi {

// The font of every control of the window: the application's default family
// at layout::kFontPixelSize.
QFont WindowFont();

}  // namespace pi
