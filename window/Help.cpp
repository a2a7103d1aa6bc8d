#include "window/Help.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QToolTip>
#include <cmath>
#include <variant>

#include "engine/Markers.h"
#include "engine/Move.h"
#include "window/Characters.h"
#include "window/DisplayName.h"
#include "window/FailureReport.h"
#include "window/Form1.h"
#include "window/TextRoom.h"
#include "window/ToQString.h"
#include "window/VisibleText.h"

namespace pi {

namespace {

QString Caption(Button button) {
    return ToQString(FactsOf(button).caption);
}

QString Caption(TextField field) {
    return ToQString(FactsOf(field).caption);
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
                .arg(ToQString(kObstacleMarker));
        case CellField::Policy:
            //: %1 lists the move letters with their directions, "U up, R right, ...".
            return QCoreApplication::translate(
                       "Help",
                       "This cell's policy: the letters of the moves it chooses among with equal "
                       "probability, %1 (“%2” for a terminal cell); any other text takes no move, "
                       "and a sweep gives the cell the value 0.\n"
                       "Written by the commands; whatever is typed here is what the next command "
                       "reads.")
                .arg(MoveLetters(), ToQString(kTerminalMarker));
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

// The width of `text` in the box: its advance, rounded as the box rounds it.
int TextWidth(const QLineEdit& box, const QString& text) {
    const QFontMetricsF metrics(box.font());
    return static_cast<int>(std::lround(metrics.horizontalAdvance(text)));
}

// The text's first kWholeTextShown characters as lines of
// kWholeTextLineLength characters.
QStringList WholeTextLines(const QString& text) {
    QStringList lines;
    QString rest = FirstCharacters(text, kWholeTextShown);
    while (!rest.isEmpty()) {
        lines.append(FirstCharacters(rest, kWholeTextLineLength));
        rest.remove(0, lines.back().size());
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
            form_.TextBoxOf(facts.field)->setAccessibleName(ToQString(DisplayName(facts.field)));
        }
        for (const CellFieldFacts& facts : kCellFields) {
            for (int cell = 0; cell < kCellCount; ++cell) {
                const CellBox box{facts.field, cell};
                form_.TextBoxOf(box)->setAccessibleName(ToQString(DisplayName(box)));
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
                .arg(ToQString(kInitialPolicy), ToQString(kTerminalMarker),
                     ToQString(kObstacleMarker));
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
    if (text.size() > kWholeTextShown && TextWidth(box, text.left(kWholeTextShown)) > room) {
        return true;
    }
    return TextWidth(box, text) > room;
}

QString WholeTextToolTip(const QLineEdit& box) {
    if (!TextOverflows(box)) {
        return {};
    }
    // Paragraphs that keep every blank and break only where told, so that the
    // text shows as typed and the help in its own lines.
    const QString paragraph = QStringLiteral("<p style=\"white-space:pre\">");
    const QString text = box.text();
    const qsizetype characters = CharacterCount(text);
    const QStringList lines = WholeTextLines(text);
    QString tip = paragraph;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            tip += QStringLiteral("<br>");
        }
        // Each line is the user's text inside the tooltip: what cannot be
        // seen is shown by its code point, and its direction is its own.
        tip += ToQString(IsolatedText(BoardText(lines[i]))).toHtmlEscaped();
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
