// SPDX-License-Identifier: GPL-3.0-or-later
// The help of the window's controls: a tooltip, which is also the accessible
// description, for every box and button in English and in Italian, and the
// whole text of a box that cannot show it, in the tooltip asked for, and a
// cell's working below the help of its V(s) and Policy boxes.
//
// The functions that measure text run again with QT_SCALE_FACTOR=2, where a
// logical pixel is two device pixels (tests/window/CMakeLists.txt).

#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <memory>

#include "engine/CommandFailure.h"
#include "engine/NumberFormat.h"
#include "tests/support/RecordingNotifier.h"
#include "tests/window/WindowTestSupport.h"
#include "ui/CellWorking.h"
#include "window/Form1.h"
#include "window/Help.h"
#include "window/ToQString.h"
#include "window/Translation.h"

using pi::Button;
using pi::CellField;
using pi::TextField;
using pi::testing::Control;

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);
const QLocale kItalian(QLocale::Italian, QLocale::Italy);

// A line of the user's text in a tooltip, isolated from the help around it.
QString Isolated(const QString& line) {
    return QStringLiteral("\u2068") + line + QStringLiteral("\u2069");
}

QList<QLineEdit*> AllTextBoxes(const QWidget& form) {
    return form.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
}

// Every box and button, the controls that have help.
QList<QWidget*> HelpedControls(const QWidget& form) {
    QList<QWidget*> controls;
    for (QLineEdit* box : AllTextBoxes(form)) {
        controls.append(box);
    }
    for (QPushButton* button : form.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        controls.append(button);
    }
    return controls;
}

// Asks the control for its tooltip as the pointer resting on it does, and
// returns what the tooltip shows.
QString AskForToolTip(QWidget& control) {
    const QPoint inside(control.width() / 2, control.height() / 2);
    QHelpEvent event(QEvent::ToolTip, inside, control.mapToGlobal(inside));
    QApplication::sendEvent(&control, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// What a tooltip reads as: the text of its rich text, lines and paragraphs
// ending in "\n".
QString PlainTextOf(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) {
        return tip;
    }
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// The help a box's tooltip shows: its help and, for a V(s) or Policy box,
// the cell's working below it.
QString HelpShown(const pi::Form1& form, const QLineEdit& edit) {
    const QStringList parts = edit.objectName().split(QLatin1Char('_'));
    if (parts.size() != 2 ||
        (parts[0] != QStringLiteral("Vs") && parts[0] != QStringLiteral("Policy"))) {
        return edit.toolTip();
    }
    const int cell = parts[1].toInt();
    const std::string working = parts[0] == QStringLiteral("Vs")
                                    ? pi::SweepWorkingText(form, pi::CommaFormat(), cell)
                                    : pi::ImprovementScoresText(form, pi::CommaFormat(), cell);
    return edit.toolTip() + QLatin1Char('\n') + pi::ToQString(working);
}

// Whether the box shows only part of its text: with the cursor at the end,
// it scrolls the text and paints something else than with the cursor at the
// start. The box has no focus, so no cursor is painted.
bool BoxScrolls(QLineEdit& box) {
    box.setCursorPosition(0);
    const QImage start = box.grab().toImage();
    box.setCursorPosition(static_cast<int>(box.text().size()));
    const QImage end = box.grab().toImage();
    box.setCursorPosition(0);
    return start != end;
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

  private slots:
    // The functions that measure text run again at twice the scale; that
    // entry must really run at it.
    void initTestCase() { pi::testing::VerifyScaleFactor(); }

    void init() {
        pi::InstallTranslation(kEnglish);
        notifier_ = std::make_unique<pi::testing::RecordingNotifier>();
        form_ = std::make_unique<pi::Form1>(pi::CommaFormat(), *notifier_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // No box has the focus, so none paints a cursor.
        if (QWidget* focus = QApplication::focusWidget()) {
            focus->clearFocus();
        }
    }
    void cleanup() {
        QToolTip::hideText();
        form_.reset();
        notifier_.reset();
        pi::InstallTranslation(kEnglish);
    }

    void everyBoxAndButtonHasItsHelpAsTooltipAndDescription_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("English") << kEnglish;
        QTest::newRow("Italian") << kItalian;
    }
    void everyBoxAndButtonHasItsHelpAsTooltipAndDescription() {
        QFETCH(QLocale, locale);
        pi::InstallTranslation(locale);
        pi::testing::RecordingNotifier notifier;
        const pi::NumberFormat minusSign = {",", "\u2212"};
        const pi::Form1 form(minusSign, notifier);

        // Each its own, in the window's number format.
        for (const pi::Box& box : pi::AllBoxes()) {
            QCOMPARE(form.TextBoxOf(box)->toolTip(), pi::ToQString(pi::HelpText(box, minusSign)));
        }
        for (const pi::ButtonFacts& facts : pi::kButtons) {
            QCOMPARE(form.ButtonOf(facts.button)->toolTip(),
                     pi::ToQString(pi::HelpText(facts.button)));
        }

        const QList<QWidget*> controls = HelpedControls(form);
        QCOMPARE(controls.size(), static_cast<qsizetype>(pi::kTextBoxCount + pi::kButtonCount));
        for (QWidget* control : controls) {
            const QByteArray name = control->objectName().toUtf8();
            const QString help = control->toolTip();
            QVERIFY2(!help.trimmed().isEmpty(), name);
            QVERIFY2(help.count(QLatin1Char('\n')) <= 1, name);
            QVERIFY2(!Qt::mightBeRichText(help), name);
            QCOMPARE(control->accessibleDescription(), help);
        }
    }

    // The Italian help is a translation of every English one, and a window
    // open when the translation changes follows it.
    void helpAndNamesFollowTheTranslation() {
        QHash<QString, QString> english;
        for (QWidget* control : HelpedControls(*form_)) {
            english.insert(control->objectName(), control->toolTip());
        }
        QCOMPARE(Control(*form_, "Vs_0")->accessibleName(),
                 QStringLiteral("V(s), row 1, column 1"));

        pi::InstallTranslation(kItalian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

        for (QWidget* control : HelpedControls(*form_)) {
            const QByteArray name = control->objectName().toUtf8();
            QVERIFY2(control->toolTip() != english.value(control->objectName()), name);
            QCOMPARE(control->accessibleDescription(), control->toolTip());
        }
        QCOMPARE(Control(*form_, "Vs_0")->accessibleName(),
                 QStringLiteral("V(s), riga 1, colonna 1"));
        QCOMPARE(Control(*form_, "Gamma")->accessibleName(), QStringLiteral("Gamma"));
        // The captions stay.
        QCOMPARE(Control<QPushButton>(*form_, "Evaluation")->text(),
                 QStringLiteral("Policy Evaluation"));
    }

    void aControlShowsItsHelpWhenAsked_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("box") << "RinNull";
        QTest::newRow("enabled button") << "Inizializza";
        QTest::newRow("disabled button") << "Improvement";
    }
    void aControlShowsItsHelpWhenAsked() {
        QFETCH(QString, control);
        QWidget* widget = Control(*form_, control);
        QCOMPARE(AskForToolTip(*widget), widget->toolTip());
    }

    // A box whose text it cannot show whole shows it in its tooltip, before
    // its help; one whose text fits shows the help alone.
    void aTextTooWideShowsWholeInTheTooltip_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tooWide");
        QTest::addColumn<QString>("whole");  // the text as the tooltip shows it
        const auto row = [](const char* name, const char* box, const QString& text, bool tooWide,
                            const QString& whole = {}) {
            QTest::newRow(name) << QString::fromUtf8(box) << text << tooWide
                                << (whole.isEmpty() ? text : whole);
        };
        row("Gamma start text", "Gamma", QStringLiteral("0,9"), false);
        row("reward start text", "RinPos", QStringLiteral("-1,0"), false);
        row("empty Init", "Init", QStringLiteral(""), false);
        row("cell mark", "Griglia_0", QStringLiteral("O"), false);
        row("policy of four moves", "Policy_3", QStringLiteral("URDL"), false);
        row("small Delta", "Delta", QStringLiteral("0,5"), false);
        row("Delta in exponent form", "Delta", QStringLiteral("9,88836970989837E-05"), true);
        row("value of 15 digits", "Vs_42", QStringLiteral("-0,333333333333333"), true);
        row("obstacle in a mark box", "Griglia_99", QStringLiteral("OSTACOLO"), true);
        row("terminal in a policy box", "Policy_0", QStringLiteral("TERMINALE"), true);
        row("Gamma of many digits", "Gamma", QStringLiteral("0,987654321"), true);
        row("blanks that need room", "Teta", QStringLiteral("0,1          "), true);
        row("override shown by its code point", "Vs_42", QStringLiteral("-0,333333333333333\u202E"),
            true, QStringLiteral("-0,333333333333333<U+202E>"));
        row("zero-width joiner shown", "Gamma", QStringLiteral("0,9\u200D0000000"), true,
            QStringLiteral("0,9<U+200D>0000000"));
        row("lone surrogate shown", "Delta",
            QString(QChar(char16_t{0xDC00})) + QStringLiteral("9,88836970989837E-05"), true,
            QStringLiteral("<U+DC00>9,88836970989837E-05"));
    }
    void aTextTooWideShowsWholeInTheTooltip() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, tooWide);
        QFETCH(QString, whole);
        auto* edit = Control<QLineEdit>(*form_, box);
        edit->setText(text);

        QCOMPARE(pi::TextOverflows(*edit), tooWide);
        QCOMPARE(BoxScrolls(*edit), tooWide);
        const QString shown = AskForToolTip(*edit);
        if (tooWide) {
            QVERIFY(Qt::mightBeRichText(shown));
            // The text is isolated from the help around it.
            QCOMPARE(PlainTextOf(shown),
                     Isolated(whole) + QLatin1Char('\n') + HelpShown(*form_, *edit));
        } else {
            QCOMPARE(PlainTextOf(shown), HelpShown(*form_, *edit));
        }
        // The static help stays as it was.
        QCOMPARE(edit->accessibleDescription(), edit->toolTip());
    }

    // Where a text starts to be too wide is where the box starts to scroll,
    // for narrow and wide characters in boxes of every width.
    void tooWideIsWhereTheBoxStartsToScroll_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("mark box, eights") << "Griglia_0"
                                          << "8";
        QTest::newRow("mark box, narrow letters") << "Griglia_55"
                                                  << "il";
        QTest::newRow("policy box, moves") << "Policy_0"
                                           << "URDL";
        QTest::newRow("policy box, wide letters") << "Policy_9"
                                                  << "WM";
        QTest::newRow("value box, a value") << "Vs_0"
                                            << "-0,123456789012345E-05";
        QTest::newRow("Delta, digits") << "Delta"
                                       << "9,88836970989837E-05";
        QTest::newRow("Delta, blanks") << "Delta"
                                       << "1 ";
        QTest::newRow("reward, minus signs") << "RinNeg"
                                             << "-";
        QTest::newRow("Gamma, non-Latin letters") << "Gamma"
                                                  << "è€Ж";
    }
    void tooWideIsWhereTheBoxStartsToScroll() {
        QFETCH(QString, box);
        QFETCH(QString, pattern);
        auto* edit = Control<QLineEdit>(*form_, box);
        QString text;
        int firstTooWide = 0;
        for (int length = 1; length <= 200 && firstTooWide == 0; ++length) {
            text += pattern.at((length - 1) % pattern.size());
            edit->setText(text);
            const bool scrolls = BoxScrolls(*edit);
            QVERIFY2(pi::TextOverflows(*edit) == scrolls,
                     qPrintable(QStringLiteral("\"%1\": the box %2")
                                    .arg(text, scrolls ? QStringLiteral("scrolls")
                                                       : QStringLiteral("does not scroll"))));
            if (scrolls) {
                firstTooWide = length;
            }
        }
        QVERIFY(firstTooWide > 1);
    }

    // After each sweep Delta's tooltip shows the text the sweep wrote: "1"
    // after the first, which fits, then ever longer fractions, down to values
    // in exponent form such as "9,88836970989837E-05".
    void deltaShowsWhatTheLastSweepWrote() {
        form_->SetText(CellField::Griglia, 0, "T");
        form_->SetText(CellField::Griglia, 99, "O");
        form_->SetText(TextField::Teta, "0");
        auto* delta = Control<QLineEdit>(*form_, "Delta");
        Control<QPushButton>(*form_, "Inizializza")->click();
        int fits = 0;
        int tooWide = 0;
        int exponentForm = 0;
        for (int sweep = 0; sweep < 100; ++sweep) {
            Control<QPushButton>(*form_, "Evaluation")->click();
            const QString written = delta->text();
            const QString shown = AskForToolTip(*delta);
            if (BoxScrolls(*delta)) {
                ++tooWide;
                exponentForm += written.contains(QStringLiteral("E-")) ? 1 : 0;
                QCOMPARE(PlainTextOf(shown),
                         Isolated(written) + QLatin1Char('\n') + delta->toolTip());
            } else {
                ++fits;
                QCOMPARE(shown, delta->toolTip());
            }
        }
        QVERIFY(notifier_->shown.empty());
        QVERIFY(fits > 0);
        QVERIFY(tooWide > 0);
        QVERIFY(exponentForm > 0);
    }

    // A very long text shows its start, in lines, and says how long it is.
    void aVeryLongTextShowsItsStartAndLength_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("length");
        QTest::newRow("English") << kEnglish << "(100001 characters in all)";
        QTest::newRow("Italian") << kItalian << "(100001 caratteri in tutto)";
    }
    void aVeryLongTextShowsItsStartAndLength() {
        QFETCH(QLocale, locale);
        QFETCH(QString, length);
        pi::InstallTranslation(locale);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        auto* edit = Control<QLineEdit>(*form_, "Policy_99");
        edit->setText(QString(100000, QLatin1Char('7')) + QLatin1Char('#'));

        QStringList lines(pi::kWholeTextShown / pi::kWholeTextLineLength,
                          Isolated(QString(pi::kWholeTextLineLength, QLatin1Char('7'))));
        lines.last() += QStringLiteral("\u2026");
        lines << length << HelpShown(*form_, *edit);
        QCOMPARE(PlainTextOf(AskForToolTip(*edit)), lines.join(QLatin1Char('\n')));
    }

    // Characters outside the Basic Multilingual Plane count as one and are
    // never split.
    void aLongTextIsCutBetweenCharacters() {
        const QString face = QString::fromUtf8("\U0001F600");
        QString text;
        for (std::size_t i = 0; i <= pi::kWholeTextShown; ++i) {
            text += face;
        }
        auto* edit = Control<QLineEdit>(*form_, "Vs_7");
        edit->setText(text);

        QStringList lines(pi::kWholeTextShown / pi::kWholeTextLineLength,
                          Isolated(face.repeated(pi::kWholeTextLineLength)));
        lines.last() += QStringLiteral("\u2026");
        lines << QStringLiteral("(%1 characters in all)").arg(pi::kWholeTextShown + 1)
              << edit->toolTip();
        QCOMPARE(PlainTextOf(pi::WholeTextToolTip(*edit)), lines.join(QLatin1Char('\n')));
    }

    // What the user typed is shown as typed, never as markup.
    void aTextIsShownAsTypedNotAsMarkup() {
        auto* edit = Control<QLineEdit>(*form_, "Vs_12");
        edit->setText(QStringLiteral("<b>x</b> & <i>y</i>"));

        QCOMPARE(PlainTextOf(AskForToolTip(*edit)),
                 Isolated(QStringLiteral("<b>x</b> & <i>y</i>")) + QLatin1Char('\n') +
                     HelpShown(*form_, *edit));
    }

    // Typing changes nothing of the help: the tooltip is made when asked for.
    void typingLeavesTheHelpAlone() {
        auto* edit = Control<QLineEdit>(*form_, "Vs_3");
        const QString help = edit->toolTip();
        QTest::keyClicks(edit, QStringLiteral("-12345,6789012345"));
        QCOMPARE(edit->toolTip(), help);
        QCOMPARE(edit->accessibleDescription(), help);
        QVERIFY(AskForToolTip(*edit).contains(QStringLiteral("-12345,6789012345")));
    }

    // A free cell's V(s) and Policy boxes give, below their help, the next
    // sweep's working and the next improvement's scores, read from the
    // texts when asked for; an obstacle's and a terminal cell's say they are
    // not computed, and a failing cell's end with the failure's report. The
    // board is the top left corner: the border above and to the left, a
    // terminal cell to the right and an obstacle below.
    void aCellsToolTipGivesItsWorkingBelowItsHelp_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");  // the text of V(s), row 1, column 1
        QTest::addColumn<QString>("working");
        const auto row = [](const char* name, const QLocale& locale, const char* box,
                            const char* value, const char* working) {
            QTest::newRow(name) << locale << QString::fromUtf8(box) << QString::fromUtf8(value)
                                << QString::fromUtf8(working);
        };
        row("free value, English", kEnglish, "Vs_0", "2",
            "The next sweep, (g·v + r)·p for each move:\n"
            "g = 0,5 (Gamma)\n"
            "U stays: the border, reward -2 (Rinforzo Negativo), value 2, probability 0,5: term "
            "-0,5, sum -0,5\n"
            "R to “V(s), row 1, column 2”, reward 10 (Rinforzo Positivo), value 0, probability "
            "0,5: term 5, sum 4,5\n"
            "D stays: an obstacle, reward -2 (Rinforzo Negativo), value 2, probability 0: term 0, "
            "sum 4,5\n"
            "L stays: the border, reward -2 (Rinforzo Negativo), value 2, probability 0: term 0, "
            "sum 4,5\n"
            "New value: 4,5, a change of 2,5 from the value shown");
        row("free value, Italian", kItalian, "Vs_0", "2",
            "Il prossimo passaggio, (g·v + r)·p per ogni mossa:\n"
            "g = 0,5 (Gamma)\n"
            "U resta: il bordo, ricompensa -2 (Rinforzo Negativo), valore 2, probabilità 0,5: "
            "termine -0,5, somma -0,5\n"
            "R verso «V(s), riga 1, colonna 2», ricompensa 10 (Rinforzo Positivo), valore 0, "
            "probabilità 0,5: termine 5, somma 4,5\n"
            "D resta: un ostacolo, ricompensa -2 (Rinforzo Negativo), valore 2, probabilità 0: "
            "termine 0, somma 4,5\n"
            "L resta: il bordo, ricompensa -2 (Rinforzo Negativo), valore 2, probabilità 0: "
            "termine 0, somma 4,5\n"
            "Nuovo valore: 4,5, una variazione di 2,5 dal valore mostrato");
        row("free policy, English", kEnglish, "Policy_0", "2",
            "The next improvement, g·v + r for each move:\n"
            "g = 0,5 (Gamma)\n"
            "U stays: the border, reward -2 (Rinforzo Negativo), value 2: term -1\n"
            "R to “V(s), row 1, column 2”, reward 10 (Rinforzo Positivo), value 0: term 10\n"
            "D stays: an obstacle, reward -2 (Rinforzo Negativo), value 2: term -1\n"
            "L stays: the border, reward -2 (Rinforzo Negativo), value 2: term -1\n"
            "Scores, each code’s terms weighted by its probabilities:\n"
            "URDL: 1,75\n"
            "URD: 2,66666666666667\n"
            "URL: 2,66666666666667\n"
            "UDL: -1\n"
            "RDL: 2,66666666666667\n"
            "UR: 4,5\n"
            "UD: -1\n"
            "UL: -1\n"
            "RD: 4,5\n"
            "RL: 4,5\n"
            "DL: -1\n"
            "U: -1\n"
            "R: 10\n"
            "D: -1\n"
            "L: -1\n"
            "Winner, the first with the greatest score: R");
        row("free policy, Italian", kItalian, "Policy_0", "2",
            "Il prossimo miglioramento, g·v + r per ogni mossa:\n"
            "g = 0,5 (Gamma)\n"
            "U resta: il bordo, ricompensa -2 (Rinforzo Negativo), valore 2: termine -1\n"
            "R verso «V(s), riga 1, colonna 2», ricompensa 10 (Rinforzo Positivo), valore 0: "
            "termine 10\n"
            "D resta: un ostacolo, ricompensa -2 (Rinforzo Negativo), valore 2: termine -1\n"
            "L resta: il bordo, ricompensa -2 (Rinforzo Negativo), valore 2: termine -1\n"
            "Punteggi, i termini di ogni codice pesati con le sue probabilità:\n"
            "URDL: 1,75\n"
            "URD: 2,66666666666667\n"
            "URL: 2,66666666666667\n"
            "UDL: -1\n"
            "RDL: 2,66666666666667\n"
            "UR: 4,5\n"
            "UD: -1\n"
            "UL: -1\n"
            "RD: 4,5\n"
            "RL: 4,5\n"
            "DL: -1\n"
            "U: -1\n"
            "R: 10\n"
            "D: -1\n"
            "L: -1\n"
            "Vincitore, il primo con il punteggio più alto: R");
        row("obstacle's value, English", kEnglish, "Vs_10", "2",
            "Not computed: the cell is an obstacle.");
        row("obstacle's policy, Italian", kItalian, "Policy_10", "2",
            "Non calcolata: la cella è un ostacolo.");
        row("terminal value, Italian", kItalian, "Vs_1", "2",
            "Non calcolata: la cella è terminale.");
        row("terminal policy, English", kEnglish, "Policy_1", "2",
            "Not computed: the cell is a terminal cell.");
        row("failing value, English", kEnglish, "Vs_0", "abc",
            "The next sweep, (g·v + r)·p for each move:\n"
            "U stays: the border, not read\n"
            "R to “V(s), row 1, column 2”, not read\n"
            "D stays: an obstacle, not read\n"
            "L stays: the border, not read\n"
            "It stops here: The text “\u2068abc\u2069” in the box “V(s), row 1, column 1” is not a "
            "number: write a number such as 0,9 instead.");
        row("failing value, Italian", kItalian, "Vs_0", "abc",
            "Il prossimo passaggio, (g·v + r)·p per ogni mossa:\n"
            "U resta: il bordo, non letta\n"
            "R verso «V(s), riga 1, colonna 2», non letta\n"
            "D resta: un ostacolo, non letta\n"
            "L resta: il bordo, non letta\n"
            "Si ferma qui: Il testo «\u2068abc\u2069» nella casella «V(s), riga 1, colonna 1» non "
            "è un numero: serve un numero come 0,9.");
        row("failing policy, English", kEnglish, "Policy_0", "abc",
            "The next improvement, g·v + r for each move:\n"
            "U stays: the border, not read\n"
            "R to “V(s), row 1, column 2”, not read\n"
            "D stays: an obstacle, not read\n"
            "L stays: the border, not read\n"
            "It stops here: The text “\u2068abc\u2069” in the box “V(s), row 1, column 1” is not a "
            "number: write a number such as 0,9 instead.");
        row("failing policy, Italian", kItalian, "Policy_0", "abc",
            "Il prossimo miglioramento, g·v + r per ogni mossa:\n"
            "U resta: il bordo, non letta\n"
            "R verso «V(s), riga 1, colonna 2», non letta\n"
            "D resta: un ostacolo, non letta\n"
            "L resta: il bordo, non letta\n"
            "Si ferma qui: Il testo «\u2068abc\u2069» nella casella «V(s), riga 1, colonna 1» non "
            "è un numero: serve un numero come 0,9.");
    }
    void aCellsToolTipGivesItsWorkingBelowItsHelp() {
        QFETCH(QLocale, locale);
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, working);
        pi::InstallTranslation(locale);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        form_->SetText(TextField::Gamma, "0,5");
        form_->SetText(TextField::RinNull, "-1");
        form_->SetText(TextField::RinNeg, "-2");
        form_->SetText(TextField::RinPos, "10");
        form_->SetText(CellField::Griglia, 1, "T");
        form_->SetText(CellField::Griglia, 10, "O");
        form_->SetText(CellField::Vs, 1, "0");
        form_->SetText(CellField::Policy, 0, "UR");
        form_->SetText(CellField::Vs, 0, value.toStdString());
        auto* edit = Control<QLineEdit>(*form_, box);
        const QString help = edit->toolTip();

        const QString shown = AskForToolTip(*edit);
        QVERIFY(Qt::mightBeRichText(shown));
        QCOMPARE(PlainTextOf(shown), help + QLatin1Char('\n') + working);
        // Nothing is stored: the help and the texts stay as they were.
        QCOMPARE(edit->toolTip(), help);
        QCOMPARE(form_->GetText(CellField::Vs, 0), value.toStdString());
        QCOMPARE(form_->GetText(CellField::Policy, 0), std::string("UR"));
    }

  private:
    std::unique_ptr<pi::testing::RecordingNotifier> notifier_;
    std::unique_ptr<pi::Form1> form_;
};

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
