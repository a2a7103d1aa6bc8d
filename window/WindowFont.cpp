#include "window/WindowFont.h"

#include <QApplication>

namespace pi {

QFont WindowFont() {
    QFont font = QApplication::font();
    font.setPixelSize(kWindowFontPixelSize);
    return font;
}

}  // namespace pi
