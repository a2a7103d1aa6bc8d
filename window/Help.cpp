// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Help.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <cmath>
#include <string>

#include "ui/CellWorking.h"
#include "ui/ControlHelp.h"
#include "ui/DisplayName.h"
#include "window/Form1.h"
#include "window/TextRoom.h"
#include "window/ToQString.h"

namespace pi {

namespace {

// The width of `text` in the box: its advance, rounded as the box rounds it.
int TextWidth(const QLineEdit& box, const QString& text) {
    const QFontMetricsF metrics(box.font());
    return static_cast<int>(std::lround(metrics.horizontalAdvance(text)));
}

QString EscapedLines(const QString& plain) {
    return plain.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// Paragraphs that keep every blank and break only where told, so that the
// text shows as typed and the help in its own lines.
const QString& PreParagraph() {
    static const QString paragraph = QStringLiteral("<p style=\"white-space:pre\">");
    return paragraph;
}

// The lines of `plain` as one such paragraph.
QString Paragraph(const QString& plain) {
    return PreParagraph() + EscapedLines(plain) + QStringLiteral("</p>");
}

// The whole text's lines, then the help, as WholeTextToolTip says.
QString WholeTextThenHelp(const QLineEdit& box, const QString& help) {
    QString tip = PreParagraph();
    bool first = true;
    for (const std::string& line : WholeTextLines(BoardText(box.text()))) {
        if (!first) {
            tip += QStringLiteral("<br>");
        }
        first = false;
        tip += ToQString(line).toHtmlEscaped();
    }
    return tip + QStringLiteral("</p>") + help;
}

// Answers a box's request for its tooltip, and renews the help when the
// translation changes. Installed on every box and on the window.
class HelpFilter final : public QObject, public HelpTarget {
  public:
    HelpFilter(Form1& form, NumberFormat format) : QObject(&form), form_(form), format_(format) {}

    void GiveHelp() { GiveEveryControlHelp(*this, format_); }

    void SetHelp(const Box& box, const std::string& help) override {
        Give(form_.TextBoxOf(box), ToQString(help));
    }
    void SetHelp(Button button, const std::string& help) override {
        Give(form_.ButtonOf(button), ToQString(help));
    }

    // The window names its boxes when it creates them; a new translation
    // renames them.
    void RenameBoxes() const {
        for (const Box& box : AllBoxes()) {
            form_.TextBoxOf(box)->setAccessibleName(ToQString(DisplayName(box)));
        }
    }

    void Watch() {
        form_.installEventFilter(this);
        for (const Box& box : AllBoxes()) {
            form_.TextBoxOf(box)->installEventFilter(this);
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip && watched != &form_) {
            auto* box = static_cast<QLineEdit*>(watched);
            const QString working = CellWorkingToolTip(form_, format_, *box);
            if (!working.isEmpty()) {
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), working, box,
                                   box->rect());
                return true;
            }
            const QString whole = WholeTextToolTip(*box);
            if (whole.isEmpty()) {
                return false;  // the box shows its help
            }
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), whole, box,
                               box->rect());
            return true;
        }
        if (event->type() == QEvent::LanguageChange && watched == &form_) {
            GiveHelp();
            RenameBoxes();
        }
        return false;
    }

  private:
    static void Give(QWidget* control, const QString& help) {
        control->setToolTip(help);
        control->setAccessibleDescription(help);
    }

    Form1& form_;
    NumberFormat format_;
};

}  // namespace

bool TextOverflows(const QLineEdit& box) {
    const QString text = box.displayText();
    const int room = TextRoom(box);
    // A long text is measured by its start first: most overflow there.
    constexpr auto kShown = static_cast<qsizetype>(kWholeTextShown);
    if (text.size() > kShown && TextWidth(box, text.left(kShown)) > room) {
        return true;
    }
    return TextWidth(box, text) > room;
}

QString WholeTextToolTip(const QLineEdit& box) {
    if (!TextOverflows(box)) {
        return {};
    }
    return WholeTextThenHelp(box, Paragraph(box.toolTip()));
}

QString CellWorkingToolTip(const Form1& form, const NumberFormat& format, const QLineEdit& box) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        std::string working;
        if (form.TextBoxOf(CellBox{CellField::Vs, cell}) == &box) {
            working = SweepWorkingText(form, format, cell);
        } else if (form.TextBoxOf(CellBox{CellField::Policy, cell}) == &box) {
            working = ImprovementScoresText(form, format, cell);
        } else {
            continue;
        }
        const QString help = Paragraph(box.toolTip()) + Paragraph(ToQString(working));
        return TextOverflows(box) ? WholeTextThenHelp(box, help) : help;
    }
    return {};
}

void InstallHelp(Form1& form, const NumberFormat& format) {
    auto* filter = new HelpFilter(form, format);
    filter->GiveHelp();
    filter->Watch();
}

}  // namespace pi
