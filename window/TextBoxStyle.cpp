#include "window/TextBoxStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace pi {

void TextBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    if (element == PE_PanelLineEdit) {
        const QPalette& palette = option->palette;
        painter->fillRect(option->rect, palette.brush(QPalette::Base));
        const bool focused = option->state.testFlag(State_HasFocus);
        painter->setPen(palette.color(focused ? QPalette::Highlight : QPalette::Mid));
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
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
