// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TextBoxStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QTransform>
#include <cmath>

namespace pi {

namespace {

// Fills `rect`, the box in logical pixels, with a frame exactly one device
// pixel wide at any scale: the painter's device pixels that lie wholly
// inside the rectangle, their outer ring in `frame` and the rest in `base`.
// A pen of one logical pixel would be 1.5 device pixels wide at a scale of
// 1.5, drawn one pixel wide on the left and two on the right.
void FillFramed(QPainter* painter, const QRect& rect, const QColor& frame, const QBrush& base) {
    const QTransform toDevice = painter->deviceTransform();
    const QRectF device = toDevice.mapRect(QRectF(rect));
    const QPoint topLeft(static_cast<int>(std::ceil(device.left() - 1e-6)),
                         static_cast<int>(std::ceil(device.top() - 1e-6)));
    const QPoint bottomRight(static_cast<int>(std::floor(device.right() + 1e-6)) - 1,
                             static_cast<int>(std::floor(device.bottom() + 1e-6)) - 1);
    const QRect pixels(topLeft, bottomRight);
    const QTransform fromDevice = toDevice.inverted();
    painter->fillRect(fromDevice.mapRect(QRectF(pixels)), frame);
    painter->fillRect(fromDevice.mapRect(QRectF(pixels.adjusted(1, 1, -1, -1))), base);
}

}  // namespace

void TextBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    if (element == PE_PanelLineEdit) {
        const QPalette& palette = option->palette;
        const bool focused = option->state.testFlag(State_HasFocus);
        FillFramed(painter, option->rect,
                   palette.color(focused ? QPalette::Highlight : QPalette::Mid),
                   palette.brush(QPalette::Base));
        return;
    }
    if (element == PE_FrameLineEdit) {
        return;  // drawn with the panel
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QStyle* SharedTextBoxStyle() {
    static QPointer<TextBoxStyle> style;
    if (style == nullptr) {
        style = new TextBoxStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

}  // namespace pi
