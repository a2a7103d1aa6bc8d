// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace pi {

// The look of the window's text boxes: the desktop style throughout, but a
// plain one-pixel frame (the highlight colour while the box has the focus)
// instead of a drawn, anti-aliased one. The window shows kTextBoxCount boxes
// and a command rewrites up to two whole arrays of them, so their repaint is
// most of a click.
class TextBoxStyle final : public QProxyStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

// The one instance, owned by the application.
QStyle* SharedTextBoxStyle();

}  // namespace pi
