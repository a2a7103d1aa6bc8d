// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TextRoom.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace pi {

namespace {

// QLineEdit's own margin on either side of its text, and its cursor's width.
constexpr int kLineEditHorizontalMargin = 2;
constexpr int kCursorWidth = 1;

}  // namespace

// Fills the frame option by hand, because the method with which QLineEdit fills its own is
// protected.
int TextRoom(const QLineEdit& box) {
    const QStyle* style = box.style();
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.contentsRect();
    // A box without a frame must pass 0, or the style could take off a border that is not drawn.
    option.lineWidth =
        box.hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box.isReadOnly()) {
        option.state |= QStyle::State_ReadOnly;
    }
    option.features = QStyleOptionFrame::None;
    const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, &box)
                               .marginsRemoved(box.textMargins());
    // The margin counts on both sides: contents 100 pixels wide leave 100 - 4 - 1 = 95. A very
    // narrow box can give a negative room.
    return contents.width() - 2 * kLineEditHorizontalMargin - kCursorWidth;
}

}  // namespace pi
