// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowFont.h"

#include <QApplication>

#include "ui/WindowLayout.h"

namespace pi {

// Copies the application's default font and fixes only its size, in pixels rather than points.
QFont WindowFont() {
    QFont font = QApplication::font();
    font.setPixelSize(layout::kFontPixelSize);
    return font;
}

}  // namespace pi
