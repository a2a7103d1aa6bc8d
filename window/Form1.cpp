// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Form1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <limits>
#include <utility>
#include <variant>
#include <vector>

#include "ui/ApplicationTitle.h"
#include "ui/DisplayName.h"
#include "ui/WindowLayout.h"
#include "window/Help.h"
#include "window/LayoutPixels.h"
#include "window/QtNotifier.h"
#include "window/TextBoxStyle.h"
#include "window/ToQString.h"
#include "window/WindowFont.h"

namespace pi {

namespace {

// An ordinary editable single-line box, as Qt makes it, but for two things:
// no limit to the length of its text (QLineEdit's own is 32767 characters)
// and the window's frame style.
QLineEdit* CreateTextBox(QWidget* parent, const QString& name, const QString& accessibleName,
                         const QRect& rect) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setGeometry(rect);
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setStyle(SharedTextBoxStyle());
    return box;
}

// Every write is a write, also of the text the box shows already: the box's
// undo history from before goes, and the text shows from its start, so that
// a value too long for its box keeps its sign and leading digits in view.
// A box that already is in that state is left as it is: setting its text
// again would change nothing but cost a repaint, and a command rewrites up
// to two whole arrays of boxes.
void ShowText(QLineEdit* box, std::string_view text) {
    const QString shown = ToQString(text);
    const bool asWritten = box->text() == shown && !box->isUndoAvailable() &&
                           !box->isRedoAvailable() && !box->isModified();
    if (!asWritten) {
        box->setText(shown);
    }
    if (box->cursorPosition() != 0 || box->hasSelectedText()) {
        box->setCursorPosition(0);
    }
}

}  // namespace

Form1::Form1(NumberFormat format, QWidget* parent) : Form1(std::move(format), nullptr, parent) {}

Form1::Form1(NumberFormat format, Notifier& notifier, QWidget* parent)
    : Form1(std::move(format), &notifier, parent) {}

Form1::Form1(NumberFormat format, Notifier* notifier, QWidget* parent)
    : QWidget(parent),
      format_(std::move(format)),
      ownNotifier_(notifier == nullptr ? std::make_unique<QtNotifier>(this) : nullptr),
      notifier_(notifier == nullptr ? ownNotifier_.get() : notifier),
      clicks_(*this, format_, *notifier_, *this) {
    setWindowTitle(ToQString(kApplicationTitle));
    setFont(WindowFont());
    setFixedSize(layout::ToPixels(layout::kClientWidth), layout::ToPixels(layout::kClientHeight));
    CreateControls();
    SetTabOrder();
    ConnectButtons();
    InstallHelp(*this, format_);
    cellBoxes_[IndexOf(CellField::Griglia)][0]->setFocus(Qt::OtherFocusReason);
}

Form1::~Form1() = default;

void Form1::CreateControls() {
    // Frames and labels first, so that the boxes and buttons created after
    // them lie above them where they overlap.
    for (const auto& frame : layout::kFrames) {
        auto* box = new QGroupBox(ToQString(FactsOf(frame.shows).caption), this);
        box->setObjectName(ToQString(frame.name));
        box->setGeometry(layout::ToPixels(frame.rect));
        box->setFocusPolicy(Qt::NoFocus);
    }
    for (const auto& place : layout::kLabels) {
        auto* label = new QLabel(ToQString(FactsOf(place.names).caption), this);
        label->setObjectName(ToQString(place.name));
        label->setGeometry(layout::ToPixels(place.rect));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment((place.rightAligned ? Qt::AlignRight : Qt::AlignLeft) |
                            Qt::AlignVCenter);
        label->setFocusPolicy(Qt::NoFocus);
    }
    for (const auto& array : layout::kCellArrays) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            cellBoxes_[IndexOf(array.field)][static_cast<std::size_t>(cell)] = CreateTextBox(
                this,
                ToQString(FactsOf(array.field).name) + QLatin1Char('_') + QString::number(cell),
                ToQString(DisplayName(CellBox{array.field, cell})),
                layout::ToPixels(array.CellRect(cell)));
        }
    }
    for (const auto& place : layout::kTextBoxes) {
        const TextFieldFacts& facts = FactsOf(place.field);
        QLineEdit* box =
            CreateTextBox(this, ToQString(facts.name), ToQString(DisplayName(place.field)),
                          layout::ToPixels(place.rect));
        ShowText(box, facts.startText);
        textBoxes_[IndexOf(place.field)] = box;
    }
    for (const auto& place : layout::kButtons) {
        const ButtonFacts& facts = FactsOf(place.button);
        const QString caption = ToQString(facts.caption);
        auto* button = new QPushButton(caption, this);
        button->setObjectName(ToQString(facts.name));
        button->setAccessibleName(caption);
        button->setGeometry(layout::ToPixels(place.rect));
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setEnabled(facts.startEnabled);
        buttons_[IndexOf(place.button)] = button;
    }
}

void Form1::SetTabOrder() {
    std::vector<QWidget*> order;
    for (const layout::Control& control : layout::TabOrder()) {
        if (const auto* box = std::get_if<Box>(&control)) {
            order.push_back(TextBoxOf(*box));
        } else {
            order.push_back(ButtonOf(std::get<Button>(control)));
        }
    }
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void Form1::ConnectButtons() {
    for (const ButtonFacts& facts : kButtons) {
        connect(ButtonOf(facts.button), &QPushButton::clicked, this,
                [this, button = facts.button] { clicks_.Click(button); });
    }
}

std::string Form1::GetText(TextField field) const {
    return BoardText(TextBoxOf(field)->text());
}

std::string Form1::GetText(CellField field, int cell) const {
    return BoardText(TextBoxOf(CellBox{field, cell})->text());
}

void Form1::SetText(TextField field, std::string_view text) {
    ShowText(TextBoxOf(field), text);
}

void Form1::SetText(CellField field, int cell, std::string_view text) {
    ShowText(TextBoxOf(CellBox{field, cell}), text);
}

bool Form1::IsEnabled(Button button) const {
    return ButtonOf(button)->isEnabledTo(this);
}

void Form1::SetEnabled(Button button, bool enabled) {
    QPushButton* target = ButtonOf(button);
    if (!enabled && target->hasFocus()) {
        // Left to itself the toolkit passes the focus on along the Tab chain,
        // into a text box with its text selected; the command puts it on the
        // next step's button once it ends.
        target->clearFocus();
    }
    target->setEnabled(enabled);
}

void Form1::Focus(Button button) {
    activateWindow();
    ButtonOf(button)->setFocus(Qt::OtherFocusReason);
}

void Form1::FocusAndSelect(const Box& box) {
    QLineEdit* target = TextBoxOf(box);
    activateWindow();
    target->setFocus(Qt::OtherFocusReason);
    target->selectAll();
}

QLineEdit* Form1::TextBoxOf(const Box& box) const {
    if (const auto* field = std::get_if<TextField>(&box)) {
        return textBoxes_[IndexOf(*field)];
    }
    const auto& cellBox = std::get<CellBox>(box);
    Q_ASSERT(cellBox.cell >= 0 && cellBox.cell < kCellCount);
    return cellBoxes_[IndexOf(cellBox.field)][static_cast<std::size_t>(cellBox.cell)];
}

QPushButton* Form1::ButtonOf(Button button) const {
    return buttons_[IndexOf(button)];
}

}  // namespace pi

// The meta-object code of Form1.h, compiled with this file rather than on its
// own, which would parse the Qt headers once more.
#include "moc_Form1.cpp"
