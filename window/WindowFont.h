#pragma once

#include <QFont>

namespace pi {

// The pixel size of the window's one font. The layout is a fixed grid of small
// boxes: at this size "-1,0" shows whole in a 25-pixel box and "V(s) iniziale"
// in its 56 visible pixels, in the desktop's default sans serif.
inline constexpr int kWindowFontPixelSize = 9;

// The font of every control of the window: the application's default family
// at kWindowFontPixelSize.
QFont WindowFont();

}  // namespace pi
