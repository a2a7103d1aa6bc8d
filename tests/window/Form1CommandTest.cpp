// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <string>

#include "commandflow/CommandFlow.h"
#include "engine/CommandFailure.h"
#include "engine/MemoryBoard.h"
#include "engine/NumberFormat.h"
#include "tests/support/HostileTexts.h"
#include "tests/support/RecordingNotifier.h"
#include "tests/support/Transitions.h"
#include "tests/support/WindowClicks.h"
#include "tests/window/WindowTestSupport.h"
#include "ui/FailureReport.h"
#include "window/Form1.h"
#include "window/LocaleFormat.h"

using pi::Box;
using pi::Button;
using pi::CellBox;
using pi::CellField;
using pi::TextField;
using pi::testing::Control;
using pi::testing::Flags;
using pi::testing::FlagsOf;
using pi::testing::FocusName;
using pi::testing::ModalBoxCloser;
using pi::testing::RecordingNotifier;

namespace {

// Drives a real Form1 with simulated clicks and keys, then checks button flags, box texts, focus
// and what the user is told. A form built with a RecordingNotifier has its reports collected in a
// list, while one built without it opens real message boxes, which a ModalBoxCloser records. The
// tests share no form: each builds its own, brings it to a starting state, clicks and compares.
// Expected results come from tables of transitions and failures, from sums done by hand, or from
// running the same command on a MemoryBoard that has no window.
const pi::NumberFormat kComma = pi::CommaFormat();

QString Text(const pi::Form1& form, const char* name) {
    return Control<QLineEdit>(form, name)->text();
}

// Finds the button by its object name. A string literal converts to QString and not to Button, so
// calls such as Click(form, "Evaluation") choose this overload.
void Click(const pi::Form1& form, const QString& button) {
    pi::testing::ClickOn(Control<QPushButton>(form, button));
}

void Click(const pi::Form1& form, Button button) {
    pi::testing::ClickButton(form, button);
}

// What a user does: click into the box, select its text and type over it.
void TypeInto(const pi::Form1& form, const char* name, const QString& text) {
    // The mouse click only puts a cursor in the box. Without selectAll() the keys would be
    // inserted into the old text instead of replacing it.
    auto* box = Control<QLineEdit>(form, name);
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, text);
}

}  // namespace

// QTest runs each private slot as a test. A slot whose name ends in _data supplies the rows for
// the slot of the same name, which then runs once per row and reads its values with QFETCH.
class Form1CommandTest : public QObject {
    Q_OBJECT

  private slots:
    void clicksOnDisabledButtonsRunNothing() {
        RecordingNotifier notifier;
        pi::Form1 form(kComma, notifier);
        notifier.Observe(form);
        Show(form);
        Click(form, "Evaluation");
        Click(form, "Improvement");
        // Unchanged flags, two empty boxes and no report together show that neither click reached
        // a command.
        QCOMPARE(FlagsOf(form), pi::testing::kAwaitInitialise);
        QCOMPARE(Text(form, "Delta"), QString());
        QCOMPARE(Text(form, "Policy_0"), QString());
        QVERIFY(notifier.shown.empty());
    }

    // Each transition of a run, clicked in the window, with its message in a
    // real message box.
    void everyTransitionWithItsMessage_data() {
        // Each row holds only an index into the table, which the test fetches as "row".
        pi::testing::AddRowPerEntry(pi::testing::kTransitions);
    }
    void everyTransitionWithItsMessage() {
        QFETCH(int, row);
        const pi::testing::Transition& transition = pi::testing::kTransitions[row];
        // No notifier is passed, so the messages open as real boxes.
        pi::Form1 form(kComma);
        Show(form);
        transition.prepare(form);
        // The flags are set after prepare(), so the start state is exactly transition.from,
        // whatever the preparation did to them.
        pi::testing::SetFlags(form, transition.from);
        // Must exist before the click: a modal box holds up the click until it is closed, and this
        // object closes it and records what it showed.
        const ModalBoxCloser closer(form);

        Click(form, transition.click);

        QCOMPARE(FlagsOf(form), transition.to);
        // A silent transition must open no box at all. Returning here also keeps shown[0] below
        // from reading an empty list.
        if (!transition.message) {
            QCOMPARE(closer.shown.size(), std::size_t{0});
            return;
        }
        QCOMPARE(closer.shown.size(), std::size_t{1});
        const ModalBoxCloser::Shown& shown = closer.shown[0];
        QCOMPARE(shown.text, QString::fromUtf8(*transition.message));
        QCOMPARE(shown.title, QStringLiteral("Policy Iteration"));
        QCOMPARE(shown.icon, QMessageBox::NoIcon);
        QCOMPARE(shown.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(shown.buttonCount, qsizetype{1});
        // Compares the flags as they stood while the box was open, which the final flags checked
        // above cannot tell. Together they fix the order of flag changes and message.
        QCOMPARE(shown.flagsWhileOpen, transition.flagsWhileOpen);
    }

    // The report is the failure's, the flags stay, the texts are as the
    // failure leaves them, and the box is focused with its text selected, so
    // that typing replaces it; after that the same click succeeds.
    void aFailureIsReportedAndItsBoxIsReadyToCorrect_data() {
        pi::testing::AddRowPerEntry(pi::testing::kFailingClicks);
    }
    void aFailureIsReportedAndItsBoxIsReadyToCorrect() {
        QFETCH(int, row);
        const pi::testing::FailingClick& failing = pi::testing::kFailingClicks[row];
        RecordingNotifier notifier;
        pi::Form1 form(kComma, notifier);
        notifier.Observe(form);
        Show(form);
        failing.prepare(form);
        pi::testing::SetFlags(form, failing.from);
        // Built before the click, from the texts the command is about to read, because the command
        // may write to the form before it fails.
        const std::string report =
            pi::FailureReport(pi::testing::ExpectedFailure(failing, form), kComma);
        QLineEdit* failed = form.TextBoxOf(failing.box);
        const QString offending = failed->text();

        Click(form, failing.click);

        QCOMPARE(notifier.shown.size(), std::size_t{1});
        QCOMPARE(notifier.shown[0].kind, RecordingNotifier::Kind::Warning);
        QCOMPARE(QString::fromStdString(notifier.shown[0].text), QString::fromStdString(report));
        QCOMPARE(FlagsOf(form), failing.from);
        // The kept box shows what a command that fails leaves behind in another text, apart from
        // the one that caused the failure.
        QCOMPARE(form.TextBoxOf(failing.kept)->text(), QString::fromUtf8(failing.keptText));
        QCOMPARE(FocusName(), failed->objectName());
        QCOMPARE(failed->text(), offending);
        QCOMPARE(failed->selectedText(), offending);

        const QString correction = QString::fromUtf8(failing.correction);
        // No click and no selectAll() here: the keys replace the offending text only because the
        // report left all of it selected. If the selection were lost, the next comparison would
        // see old and new text mixed.
        QTest::keyClicks(failed, correction);
        QCOMPARE(failed->text(), correction);
        Click(form, failing.click);
        // The first entry is the warning from before. The corrected click may add one entry at
        // most, and that must be a message, not a second warning.
        QVERIFY(notifier.shown.size() <= 2);
        const bool withMessage = notifier.shown.size() == 2;
        if (withMessage) {
            QCOMPARE(notifier.shown[1].kind, RecordingNotifier::Kind::Message);
        }
        // The same click from the same flags can end in different states, with or without a
        // message. So the lookup needs all three values, and a null result means that the table
        // knows no such outcome.
        const pi::testing::Transition* completed =
            pi::testing::FindTransition(failing.from, failing.click, withMessage);
        QVERIFY(completed != nullptr);
        QCOMPARE(FlagsOf(form), completed->to);
    }

    void aFailureIsReportedInAWarningBox() {
        pi::Form1 form(kComma);
        Show(form);
        // 1E999 is well formed but far above the largest double, about 1.8E308, so the report must
        // say "too large" and not "not a number".
        form.SetText(TextField::Init, "1E999");
        const ModalBoxCloser closer(form);

        Click(form, "Inizializza");

        QCOMPARE(closer.shown.size(), std::size_t{1});
        const ModalBoxCloser::Shown& shown = closer.shown[0];
        // The quoted text stands between guillemets and, inside them, between the isolate marks
        // U+2068 and U+2069, which keep its writing direction from affecting the sentence around
        // it.
        QCOMPARE(shown.text,
                 QStringLiteral("Il testo \u00AB\u20681E999\u2069\u00BB nella casella "
                                "\u00ABV(s) iniziale\u00BB \u00E8 un numero troppo "
                                "grande in valore assoluto: serve un numero come 0,9."));
        QCOMPARE(shown.title, QStringLiteral("Policy Iteration"));
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(shown.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(shown.buttonCount, qsizetype{1});
        QCOMPARE(shown.flagsWhileOpen, pi::testing::kAwaitInitialise);
        QCOMPARE(FlagsOf(form), pi::testing::kAwaitInitialise);
        // Focus may come back to the window only after the box has closed and further events have
        // run, so this comparison is retried for a while instead of being made once.
        QTRY_COMPARE(FocusName(), QStringLiteral("Init"));
        QCOMPARE(Control<QLineEdit>(form, "Init")->selectedText(), QStringLiteral("1E999"));
    }

    // A quoted text is the user's inside the program's sentence: what cannot
    // be seen shows as its code point, and nothing turns the sentence around.
    void aQuotedTextCannotDisturbTheReport_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("quoted");
        const QChar nul(0);
        const QChar loneSurrogate(char16_t{0xD800});
        QTest::newRow("right-to-left override")
            << QStringLiteral("\u202Eabc") << QStringLiteral("<U+202E>abc");
        QTest::newRow("isolate of its own")
            << QStringLiteral("\u2067abc\u2069") << QStringLiteral("<U+2067>abc<U+2069>");
        QTest::newRow("zero-width space")
            << QStringLiteral("1\u200B2") << QStringLiteral("1<U+200B>2");
        QTest::newRow("byte order mark")
            << QStringLiteral("\uFEFF0,5") << QStringLiteral("<U+FEFF>0,5");
        QTest::newRow("NUL and tab")
            << QString(nul) + QStringLiteral("\t1") << QStringLiteral("<U+0000><U+0009>1");
        QTest::newRow("lone surrogate")
            << QString(loneSurrogate) + QLatin1Char('x') << QStringLiteral("<U+D800>x");
        // The counterpart to the rows above: visible right-to-left letters are quoted unchanged,
        // and only the isolate marks around them contain their direction.
        QTest::newRow("Arabic stays as typed")
            << QStringLiteral("\u0639\u062F\u062F") << QStringLiteral("\u0639\u062F\u062F");
    }
    void aQuotedTextCannotDisturbTheReport() {
        QFETCH(QString, typed);
        QFETCH(QString, quoted);
        pi::Form1 form(kComma);
        Show(form);
        // Set directly, not typed: a Tab key, for instance, would move the focus instead of
        // entering a character.
        Control<QLineEdit>(form, "Init")->setText(typed);
        const ModalBoxCloser closer(form);

        Click(form, "Inizializza");

        QCOMPARE(closer.shown.size(), std::size_t{1});
        const QString& report = closer.shown[0].text;
        QCOMPARE(report, QStringLiteral("Il testo \u00AB\u2068") + quoted +
                             QStringLiteral("\u2069\u00BB nella casella \u00ABV(s) iniziale\u00BB "
                                            "non \u00E8 un numero: serve un numero come 0,9."));
        QVERIFY(!report.isRightToLeft());
        // The <U+...> forms belong to the report alone; the box still holds the characters as they
        // were entered.
        QCOMPARE(Control<QLineEdit>(form, "Init")->text(), typed);
    }

    // What the user types is the board's text: marks, parameters, values and
    // policies typed in are what the next command reads.
    void typedTextIsWhatTheNextCommandReads() {
        RecordingNotifier notifier;
        pi::Form1 form(kComma, notifier);
        notifier.Observe(form);
        Show(form);

        TypeInto(form, "Griglia_5", "T");
        TypeInto(form, "Init", "2");
        QCOMPARE(form.GetText(CellField::Griglia, 5), std::string("T"));
        Click(form, "Inizializza");
        QCOMPARE(Text(form, "Policy_5"), QStringLiteral("TERMINALE"));
        QCOMPARE(Text(form, "Vs_0"), QStringLiteral("2"));

        TypeInto(form, "Vs_1", "10");
        TypeInto(form, "Policy_2", "L");
        // Cell 1 drops from 10 to 2,6 in the sweep, a change of 7,4. A Teta of 100 is far above
        // that, so a single Evaluation already brings the message.
        TypeInto(form, "Teta", "100");
        Click(form, "Evaluation");
        // (-1 + 0,9 * 2) * 3 / 4 + (-1 + 0,9 * 10) / 4
        QCOMPARE(Text(form, "Vs_0"), QStringLiteral("2,6"));
        // Only Left, into cell 1: -1 + 0,9 * 10
        QCOMPARE(Text(form, "Vs_2"), QStringLiteral("8"));
        QCOMPARE(notifier.shown.size(), std::size_t{1});
        QCOMPARE(notifier.shown[0].text, std::string(pi::kDeltaBelowTetaMessage));
    }

    // From the start texts to a stable policy on a board of two free cells
    // beside a terminal one, obstacles all around, with the real message boxes.
    void aWholeRunEndsWithAStablePolicy() {
        pi::Form1 form(kComma);
        Show(form);
        for (int cell = 3; cell < 100; ++cell) {
            form.SetText(CellField::Griglia, cell, "O");
        }
        form.SetText(CellField::Griglia, 2, "T");
        const ModalBoxCloser closer(form);

        Click(form, "Inizializza");
        int clicks = 0;
        // Evaluates while that is allowed and improves otherwise, until Inizializza is enabled
        // again at the end of the run. The limit of 200 clicks keeps a run that does not settle
        // from hanging the test; the flag comparison below then fails.
        while (!form.IsEnabled(Button::Inizializza) && clicks++ < 200) {
            Click(form, form.IsEnabled(Button::Evaluation) ? "Evaluation" : "Improvement");
        }

        QCOMPARE(FlagsOf(form), pi::testing::kAwaitInitialise);
        // A complete run needs at least one converged evaluation and the closing message.
        QVERIFY(closer.shown.size() >= 2);
        QCOMPARE(closer.shown.back().text, QString::fromUtf8(pi::kPolicyStableMessage));
        // Written as i + 1 < size() because size() - 1 would wrap around on an empty list of
        // unsigned size.
        for (std::size_t i = 0; i + 1 < closer.shown.size(); ++i) {
            QCOMPARE(closer.shown[i].text, QString::fromUtf8(pi::kDeltaBelowTetaMessage));
        }
        // Cell 1 steps into the terminal cell: -1 + 0,9 * 0 = -1. Cell 0 steps into cell 1: -1 +
        // 0,9 * -1 = -1,9.
        QCOMPARE(Text(form, "Vs_0"), QStringLiteral("-1,9"));
        QCOMPARE(Text(form, "Vs_1"), QStringLiteral("-1"));
        QCOMPARE(Text(form, "Vs_2"), QStringLiteral("0"));
        QCOMPARE(Text(form, "Policy_0"), QStringLiteral("R"));
        QCOMPARE(Text(form, "Policy_1"), QStringLiteral("R"));
        QCOMPARE(Text(form, "Policy_2"), QStringLiteral("TERMINALE"));
        QCOMPARE(Text(form, "Vs_99"), QStringLiteral("OSTACOLO"));
        QCOMPARE(Text(form, "Policy_99"), QStringLiteral("OSTACOLO"));

        // A second run starts over from the same marks.
        Click(form, "Inizializza");
        QCOMPARE(FlagsOf(form), pi::testing::kAwaitEvaluation);
        QCOMPARE(Text(form, "Policy_0"), QStringLiteral("URDL"));
        QCOMPARE(Text(form, "Vs_0"), QStringLiteral("0"));
    }

    // Whatever a box holds, every click returns. One that fails shows a single
    // warning, the report of the failure the same click raises on the engine
    // alone, and leaves the flags as they were; one that completes shows no
    // warning and sets the flags as the engine alone does.
    void hostileTextsNeverEndTheProgram() {
        const Box boxes[] = {TextField::Init,
                             TextField::Gamma,
                             TextField::Teta,
                             TextField::Delta,
                             TextField::RinNull,
                             TextField::RinPos,
                             TextField::RinNeg,
                             CellBox{CellField::Vs, 0},
                             CellBox{CellField::Vs, 55},
                             CellBox{CellField::Policy, 0},
                             CellBox{CellField::Policy, 55},
                             CellBox{CellField::Griglia, 1},
                             CellBox{CellField::Griglia, 55}};
        // Counts the failing clicks, so that the test cannot pass with its warning branch never
        // entered.
        int failures = 0;
        for (const std::string& utf8 : pi::testing::HostileTexts()) {
            const QString text = QString::fromStdString(utf8);
            RecordingNotifier notifier;
            pi::Form1 form(kComma, notifier);
            notifier.Observe(form);
            // The same command runs on this board without a window, and its outcome is what the
            // form is measured against.
            pi::MemoryBoard engine;
            RecordingNotifier engineNotifier;
            // Both boards get the same marks before they are initialised, so they start alike. The
            // casts give the braced list the single element type it needs.
            for (pi::Board* board :
                 {static_cast<pi::Board*>(&form), static_cast<pi::Board*>(&engine)}) {
                board->SetText(CellField::Griglia, 44, "T");
                board->SetText(CellField::Griglia, 45, "O");
                pi::testing::boards::Initialised(*board);
            }
            for (const Box& box : boxes) {
                form.TextBoxOf(box)->setText(text);
                // Copies what the box now holds, not the raw text: a QLineEdit may alter what it
                // is given, for instance by cutting it at its maximum length, and both sides must
                // read the same input.
                pi::testing::SetTextOf(engine, box, pi::testing::TextOf(form, box));
            }
            for (const Flags& flags : {pi::testing::kAwaitInitialise, Flags{false, true, true}}) {
                // Commands rewrite some of the boxes, so later rounds meet a mix of hostile and
                // computed texts. The flags are set afresh on both boards each round.
                for (int round = 0; round < 3; ++round) {
                    pi::testing::SetFlags(form, flags);
                    pi::testing::SetFlags(engine, flags);
                    for (const Button button :
                         {Button::Evaluation, Button::Improvement, Button::Inizializza}) {
                        const Flags before = FlagsOf(form);
                        const bool enabled = form.IsEnabled(button);
                        const std::size_t shownBefore = notifier.shown.size();
                        std::optional<pi::CommandFailure> failure;
                        // A disabled button does nothing in the window, so its command is not run
                        // on the engine either.
                        if (enabled) {
                            try {
                                pi::RunButtonCommand(button, engine, kComma, engineNotifier);
                            } catch (const pi::CommandFailure& thrown) {
                                // Copied out because the caught exception ends with the handler,
                                // while the report is compared after the form's click.
                                failure = thrown;
                            }
                        }

                        // click() needs no visible window and does nothing on a disabled button.
                        form.ButtonOf(button)->click();

                        const QByteArray step =
                            Quote(text) + " in " + QByteArray(pi::FactsOf(button).name.data());
                        if (failure) {
                            ++failures;
                            QVERIFY2(notifier.shown.size() == shownBefore + 1, step);
                            QVERIFY2(notifier.shown.back().kind == RecordingNotifier::Kind::Warning,
                                     step);
                            QCOMPARE(QString::fromStdString(notifier.shown.back().text),
                                     QString::fromStdString(pi::FailureReport(*failure, kComma)));
                            QVERIFY2(FlagsOf(form) == before, step);
                        } else {
                            // Also covers a disabled button: the loop then finds no new entries,
                            // and the flags must still equal the engine's. For a completed command
                            // each new entry must be a plain message.
                            for (std::size_t i = shownBefore; i < notifier.shown.size(); ++i) {
                                QVERIFY2(notifier.shown[i].kind == RecordingNotifier::Kind::Message,
                                         step);
                            }
                            QVERIFY2(FlagsOf(form) == FlagsOf(engine), step);
                        }
                    }
                }
            }
        }
        QVERIFY(failures > 0);
    }

    void numbersUseTheLocalesSeparatorAndMinus_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("minus");
        QTest::addColumn<QString>("valueAfterTwoSweeps");
        QTest::newRow("Italian") << "it_IT"
                                 << ","
                                 << "-"
                                 << "-1,9";
        QTest::newRow("American English") << "en_US"
                                          << "."
                                          << "-"
                                          << "-1.9";
        // Swedish writes the true minus sign U+2212 instead of the ASCII hyphen, so this row fails
        // if the sign is hard-coded.
        QTest::newRow("Swedish") << "sv_SE"
                                 << ","
                                 << "\u2212"
                                 << "\u22121,9";
    }
    void numbersUseTheLocalesSeparatorAndMinus() {
        QFETCH(QString, locale);
        QFETCH(QString, separator);
        QFETCH(QString, minus);
        QFETCH(QString, valueAfterTwoSweeps);
        const pi::NumberFormat format = pi::NumberFormatOf(QLocale(locale));
        QCOMPARE(QString::fromStdString(format.decimalSeparator), separator);
        QCOMPARE(QString::fromStdString(format.minusSign), minus);

        RecordingNotifier notifier;
        pi::Form1 form(format, notifier);
        // The start texts have a comma in each locale, even where results are written with a
        // point. The American row can reach -1.9 only if "-1,0" and "0,9" are still read as
        // numbers there.
        QCOMPARE(Text(form, "RinNull"), QStringLiteral("-1,0"));
        QCOMPARE(Text(form, "Gamma"), QStringLiteral("0,9"));
        Control<QPushButton>(form, "Inizializza")->click();
        Control<QPushButton>(form, "Evaluation")->click();
        // The first sweep takes each value from 0 to -1, which has no decimals. The second gives
        // -1 + 0,9 * -1 = -1,9, which shows both the minus sign and the separator.
        Control<QPushButton>(form, "Evaluation")->click();
        QVERIFY(notifier.shown.empty());
        QCOMPARE(Text(form, "Vs_0"), valueAfterTwoSweeps);
    }

  private:
    // Keeps failure messages readable when the text is very long: 25 characters become the first
    // 20 followed by dots.
    static QByteArray Quote(const QString& text) {
        return "\"" + text.left(20).toUtf8() + (text.size() > 20 ? "...\"" : "\"");
    }
    // Simulated keys and focus checks depend on an active window, so a test that uses them calls
    // this before its first event.
    static void Show(pi::Form1& form) {
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
};

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(Form1CommandTest)
#include "Form1CommandTest.moc"
