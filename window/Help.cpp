#include "window/Help.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <cmath>
#include <variant>

#include "engine/Markers.h"
#include "engine/Move.h"
#include "window/BoardText.h"
#include "window/DisplayName.h"
#include "window/FailureReport.h"
#include "window/Form1.h"
#include "window/VisibleText.h"

namespace pi {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Caption(Button button) {
    return FromUtf8(FactsOf(button).caption);
}

QString Caption(TextField field) {
    return FromUtf8(FactsOf(field).caption);
}

// The letters of the moves with their directions: "U up, R right, D down,
// L left".
QString MoveLetters() {
    static constexpr const char* kDirections[] = {
        QT_TRANSLATE_NOOP("Help", "up"),
        QT_TRANSLATE_NOOP("Help", "right"),
        QT_TRANSLATE_NOOP("Help", "down"),
        QT_TRANSLATE_NOOP("Help", "left"),
    };
    static_assert(std::size(kDirections) == kMoveLetters.size());
    QStringList moves;
    for (std::size_t i = 0; i < kMoveLetters.size(); ++i) {
        moves.append(QString(QLatin1Char(kMoveLetters[i])) + QLatin1Char(' ') +
                     QCoreApplication::translate("Help", kDirections[i]));
    }
    return moves.join(QStringLiteral(", "));
}

QString HelpText(CellField field) {
    switch (field) {
        case CellField::Griglia:
            return QCoreApplication::translate(
                       "Help",
                       "Cell mark: “O” an obstacle, “T” a terminal cell, any other text a free "
                       "cell; exact and case-sensitive.\n"
                       "Read by “%1” and by every later command.")
                .arg(Caption(Button::Inizializza));
        case CellField::Vs:
            return QCoreApplication::translate(
                       "Help",
                       "This cell's value V(s), written by the commands (“%1” for an obstacle).\n"
                       "Whatever is typed here is what the next command reads.")
                .arg(FromUtf8(kObstacleMarker));
        case CellField::Policy:
            //: %1 lists the move letters with their directions, "U up, R right, ...".
            return QCoreApplication::translate(
                       "Help",
                       "This cell's policy: the letters of the moves it chooses among with equal "
                       "probability, %1 (“%2” for a terminal cell); any other text takes no move, "
                       "and a sweep gives the cell the value 0.\n"
                       "Written by the commands; whatever is typed here is what the next command "
                       "reads.")
                .arg(MoveLetters(), FromUtf8(kTerminalMarker));
    }
    return {};
}

// "It takes a whole number from -32768 to 32767; ..." for the rewards.
QString RewardRule(TextField field, const NumberFormat& format) {
    //: %1 is "a whole number from -32768 to 32767".
    return QCoreApplication::translate("Help",
                                       "It takes %1; a fraction is rounded, halves to even.")
        .arg(ValidText(field, format));
}

QString HelpText(TextField field, const NumberFormat& format) {
    switch (field) {
        case TextField::Init:
            return QCoreApplication::translate("Help",
                                               "Initial value: the number every cell's V(s) "
                                               "starts from.\nRead by “%1”.")
                .arg(Caption(Button::Inizializza));
        case TextField::Gamma:
            return QCoreApplication::translate("Help",
                                               "Discount factor: how much the next cell's value "
                                               "counts in the return of a move.\n"
                                               "Read by “%1” and “%2”.")
                .arg(Caption(Button::Evaluation), Caption(Button::Improvement));
        case TextField::Teta:
            //: %1 is the caption of the Delta box.
            return QCoreApplication::translate("Help",
                                               "Threshold: evaluation stops when %1 falls below "
                                               "it.\nRead by “%2”.")
                .arg(Caption(TextField::Delta), Caption(Button::Evaluation));
        case TextField::Delta:
            //: %1 is the caption of the Teta box.
            return QCoreApplication::translate("Help",
                                               "Written by each sweep: the largest change of a "
                                               "value V(s), compared with %1.")
                .arg(Caption(TextField::Teta));
        case TextField::RinNull:
            return QCoreApplication::translate("Help", "Reward of a move into a free cell.") +
                   QLatin1Char('\n') + RewardRule(field, format);
        case TextField::RinPos:
            return QCoreApplication::translate("Help", "Reward of a move into a terminal cell.") +
                   QLatin1Char('\n') + RewardRule(field, format);
        case TextField::RinNeg:
            return QCoreApplication::translate("Help",
                                               "Reward of a move into the border or into an "
                                               "obstacle: the agent stays where it is.") +
                   QLatin1Char('\n') + RewardRule(field, format);
    }
    return {};
}

// The box's text area as QLineEdit lays it out: the style's contents
// rectangle for the box's frame, less the text margins and the margin the box
// keeps on either side of its text.
constexpr int kLineEditHorizontalMargin = 2;

int TextRoom(const QLineEdit& box) {
    const QStyle* style = box.style();
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.contentsRect();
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
    return contents.width() - 2 * kLineEditHorizontalMargin;
}

// The width the box needs to show `text` without scrolling: the text's
// advance, rounded as the box rounds it, and one pixel for the cursor.
int WidthNeeded(const QLineEdit& box, const QString& text) {
    const QFontMetricsF metrics(box.font());
    return static_cast<int>(std::lround(metrics.horizontalAdvance(text))) + 1;
}

bool IsTrailingSurrogateAt(const QString& text, qsizetype i) {
    return i > 0 && text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate();
}

// The text as lines of kWholeTextLineLength characters, the first
// kWholeTextShown of them; a surrogate pair counts as one character and is
// never split. Sets `characters` to the count of all the text's characters.
QStringList WholeTextLines(const QString& text, qsizetype& characters) {
    QStringList lines;
    QString line;
    qsizetype inLine = 0;
    characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsTrailingSurrogateAt(text, i)) {
            if (characters <= kWholeTextShown) {
                line.append(text.at(i));
            }
            continue;
        }
        ++characters;
        if (characters > kWholeTextShown) {
            continue;  // counted, not shown
        }
        if (inLine == kWholeTextLineLength) {
            lines.append(line);
            line.clear();
            inLine = 0;
        }
        line.append(text.at(i));
        ++inLine;
    }
    if (!line.isEmpty()) {
        lines.append(line);
    }
    return lines;
}

QString EscapedLines(const QString& plain) {
    return plain.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// Answers a box's request for its tooltip, and renews the help when the
// translation changes. Installed on every box and on the window.
class HelpFilter final : public QObject {
  public:
    HelpFilter(Form1& form, NumberFormat format) : QObject(&form), form_(form), format_(format) {}

    void GiveHelp() const {
        for (const TextFieldFacts& facts : kTextFields) {
            Give(form_.TextBoxOf(facts.field), HelpText(facts.field, format_));
        }
        for (const CellFieldFacts& facts : kCellFields) {
            const QString help = HelpText(facts.field);
            for (int cell = 0; cell < kCellCount; ++cell) {
                Give(form_.TextBoxOf(CellBox{facts.field, cell}), help);
            }
        }
        for (const ButtonFacts& facts : kButtons) {
            Give(form_.ButtonOf(facts.button), HelpText(facts.button));
        }
    }

    // The window names its boxes when it creates them; a new translation
    // renames them.
    void RenameBoxes() const {
        for (const TextFieldFacts& facts : kTextFields) {
            form_.TextBoxOf(facts.field)->setAccessibleName(FromUtf8(DisplayName(facts.field)));
        }
        for (const CellFieldFacts& facts : kCellFields) {
            for (int cell = 0; cell < kCellCount; ++cell) {
                const CellBox box{facts.field, cell};
                form_.TextBoxOf(box)->setAccessibleName(FromUtf8(DisplayName(box)));
            }
        }
    }

    void Watch() {
        form_.installEventFilter(this);
        for (const TextFieldFacts& facts : kTextFields) {
            form_.TextBoxOf(facts.field)->installEventFilter(this);
        }
        for (const CellFieldFacts& facts : kCellFields) {
            for (int cell = 0; cell < kCellCount; ++cell) {
                form_.TextBoxOf(CellBox{facts.field, cell})->installEventFilter(this);
            }
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip && watched != &form_) {
            auto* box = static_cast<QLineEdit*>(watched);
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

QString HelpText(const Box& box, const NumberFormat& format) {
    if (const auto* field = std::get_if<TextField>(&box)) {
        return HelpText(*field, format);
    }
    return HelpText(std::get<CellBox>(box).field);
}

QString HelpText(Button button) {
    switch (button) {
        case Button::Inizializza:
            return QCoreApplication::translate(
                       "Help",
                       "Starts a run: every cell gets the initial value and the policy “%1”, a "
                       "terminal cell the policy “%2”, an obstacle “%3” for both.\n"
                       "Enabled when the window opens and after a stable policy.")
                .arg(FromUtf8(kInitialPolicy), FromUtf8(kTerminalMarker),
                     FromUtf8(kObstacleMarker));
        case Button::Evaluation:
            //: %1 is the caption of the Delta box, %3 that of the Teta box.
            return QCoreApplication::translate(
                       "Help",
                       "One sweep: every free cell's value becomes the expected return of one step "
                       "under its policy; %1 shows the largest change.\n"
                       "Enabled after “%2” and after an improvement that changed a policy, until "
                       "%1 falls below %3.")
                .arg(Caption(TextField::Delta), Caption(Button::Inizializza),
                     Caption(TextField::Teta));
        case Button::Improvement:
            return QCoreApplication::translate(
                "Help",
                "Gives every free cell the policy of its best moves for the values shown; when no "
                "policy changes, the run ends.\n"
                "Enabled after each sweep, until the next improvement.");
    }
    return {};
}

bool TextOverflows(const QLineEdit& box) {
    const QString text = box.displayText();
    const int room = TextRoom(box);
    // A long text is measured by its start first: most overflow there.
    if (text.size() > kWholeTextShown && WidthNeeded(box, text.left(kWholeTextShown)) > room) {
        return true;
    }
    return WidthNeeded(box, text) > room;
}

QString WholeTextToolTip(const QLineEdit& box) {
    if (!TextOverflows(box)) {
        return {};
    }
    // Paragraphs that keep every blank and break only where told, so that the
    // text shows as typed and the help in its own lines.
    const QString paragraph = QStringLiteral("<p style=\"white-space:pre\">");
    qsizetype characters = 0;
    const QStringList lines = WholeTextLines(box.text(), characters);
    QString tip = paragraph;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            tip += QStringLiteral("<br>");
        }
        // Each line is the user's text inside the tooltip: what cannot be
        // seen is shown by its code point, and its direction is its own.
        tip += FromUtf8(IsolatedText(BoardText(lines[i]))).toHtmlEscaped();
    }
    if (characters > kWholeTextShown) {
        //: Ends the start of a text too long to show whole; %1 is its length.
        tip += QStringLiteral("\u2026<br>") +
               QCoreApplication::translate("Help", "(%1 characters in all)")
                   .arg(characters)
                   .toHtmlEscaped();
    }
    tip +=
        QStringLiteral("</p>") + paragraph + EscapedLines(box.toolTip()) + QStringLiteral("</p>");
    return tip;
}

void InstallHelp(Form1& form, const NumberFormat& format) {
    auto* filter = new HelpFilter(form, format);
    filter->GiveHelp();
    filter->Watch();
}

}  // namespace pi
