#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <string>

#include "engine/Initialisation.h"
#include "engine/NumberFormat.h"
#include "engine/PolicyEvaluation.h"
#include "tests/window/RecordingNotifier.h"
#include "tests/window/WindowTestSupport.h"
#include "window/CommandFlow.h"
#include "window/Form1.h"
#include "window/LocaleFormat.h"

using pi::Button;
using pi::CellField;
using pi::TextField;
using pi::testing::Control;
using pi::testing::Flags;
using pi::testing::FlagsOf;
using pi::testing::ModalBoxCloser;
using pi::testing::RecordingNotifier;

// Brings a window's texts to where a command's body gives a known result.
using Setup = std::function<void(pi::Form1&)>;

Q_DECLARE_METATYPE(pi::testing::Flags)
Q_DECLARE_METATYPE(Setup)

namespace {

const pi::NumberFormat kComma = pi::CommaFormat();

QString Text(const pi::Form1& form, const char* name) {
    return Control<QLineEdit>(form, name)->text();
}

QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
}

void Click(const pi::Form1& form, const QString& button) {
    QTest::mouseClick(Control<QPushButton>(form, button), Qt::LeftButton);
}

// What a user does: click into the box, select its text and type over it.
void TypeInto(const pi::Form1& form, const char* name, const QString& text) {
    auto* box = Control<QLineEdit>(form, name);
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, text);
}

void Initialised(pi::Form1& form) {
    pi::InitialiseBoard(form, kComma);
}

// The first sweep changes every value by 1, far from Teta "0,1".
void SweepGoesOn(pi::Form1& form) {
    Initialised(form);
}

void SweepStops(pi::Form1& form) {
    form.SetText(TextField::Teta, "5");
    Initialised(form);
}

// With every value equal, "URDL" stays the best policy everywhere.
void PolicyStays(pi::Form1& form) {
    Initialised(form);
}

// After one sweep, the neighbours of a terminal cell prefer the move into it.
void PolicyChanges(pi::Form1& form) {
    form.SetText(CellField::Griglia, 5, "T");
    Initialised(form);
    pi::EvaluatePolicy(form, kComma);
}

}  // namespace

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
        QCOMPARE(FlagsOf(form), pi::testing::kAwaitInitialise);
        QCOMPARE(Text(form, "Delta"), QString());
        QCOMPARE(Text(form, "Policy_0"), QString());
        QVERIFY(notifier.shown.empty());
    }

    // Each transition of a run, clicked in the window, with its message in a
    // real message box.
    void everyTransitionWithItsMessage_data() {
        QTest::addColumn<Flags>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Flags>("to");
        QTest::addColumn<QString>("message");  // empty: none
        QTest::addColumn<Flags>("whileOpen");
        using namespace pi::testing;
        const QString deltaBelowTeta = QString::fromUtf8(pi::kDeltaBelowTetaMessage);
        const QString policyStable = QString::fromUtf8(pi::kPolicyStableMessage);
        QTest::newRow("initialise") << kAwaitInitialise << "Inizializza" << Setup([](auto&) {})
                                    << kAwaitEvaluation << "" << Flags{};
        QTest::newRow("first sweep goes on")
            << kAwaitEvaluation << "Evaluation" << Setup(SweepGoesOn) << kEvaluateOrImprove << ""
            << Flags{};
        QTest::newRow("first sweep stops") << kAwaitEvaluation << "Evaluation" << Setup(SweepStops)
                                           << kAwaitImprovement << deltaBelowTeta << kNoButton;
        QTest::newRow("later sweep goes on")
            << kEvaluateOrImprove << "Evaluation" << Setup(SweepGoesOn) << kEvaluateOrImprove << ""
            << Flags{};
        QTest::newRow("later sweep stops")
            << kEvaluateOrImprove << "Evaluation" << Setup(SweepStops) << kAwaitImprovement
            << deltaBelowTeta << kAwaitImprovement;
        QTest::newRow("early improvement changes")
            << kEvaluateOrImprove << "Improvement" << Setup(PolicyChanges) << kAwaitEvaluation << ""
            << Flags{};
        QTest::newRow("early improvement stable")
            << kEvaluateOrImprove << "Improvement" << Setup(PolicyStays) << kAwaitInitialise
            << policyStable << kNoButton;
        QTest::newRow("improvement changes")
            << kAwaitImprovement << "Improvement" << Setup(PolicyChanges) << kAwaitEvaluation << ""
            << Flags{};
        QTest::newRow("improvement stable")
            << kAwaitImprovement << "Improvement" << Setup(PolicyStays) << kAwaitInitialise
            << policyStable << kNoButton;
    }
    void everyTransitionWithItsMessage() {
        QFETCH(Flags, from);
        QFETCH(QString, button);
        QFETCH(Setup, setup);
        QFETCH(Flags, to);
        QFETCH(QString, message);
        QFETCH(Flags, whileOpen);
        pi::Form1 form(kComma);
        Show(form);
        setup(form);
        pi::testing::SetFlags(form, from);
        const ModalBoxCloser closer(form);

        Click(form, button);

        QCOMPARE(FlagsOf(form), to);
        if (message.isEmpty()) {
            QCOMPARE(closer.shown.size(), std::size_t{0});
            return;
        }
        QCOMPARE(closer.shown.size(), std::size_t{1});
        const ModalBoxCloser::Shown& shown = closer.shown[0];
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.title, QStringLiteral("Policy Iteration"));
        QCOMPARE(shown.icon, QMessageBox::NoIcon);
        QCOMPARE(shown.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(shown.buttonCount, qsizetype{1});
        QCOMPARE(shown.flagsWhileOpen, whileOpen);
    }

    // The report names the box, the flags stay, the texts written before the
    // failure stay, and the box is focused with its text selected, so that
    // typing replaces it; after that the same click succeeds.
    void aFailureIsReportedAndItsBoxIsReadyToCorrect_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Flags>("flags");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("kept");  // "name=text" of a text that must stay
        QTest::addColumn<QString>("correction");
        using namespace pi::testing;
        QTest::newRow("Init not a number")
            << Setup([](pi::Form1& form) { form.SetText(TextField::Init, "abc"); })
            << kAwaitInitialise << "Inizializza"
            << "Il testo \"abc\" nella casella \u00ABV(s) iniziale\u00BB non \u00E8 un numero."
            << "Init"
            << "Vs_0="
            << "0,5";
        QTest::newRow("Gamma empty")
            << Setup([](pi::Form1& form) {
                   Initialised(form);
                   form.SetText(TextField::Gamma, "");
               })
            << kAwaitEvaluation << "Evaluation"
            << "La casella \u00ABGamma\u00BB \u00E8 vuota: serve un numero."
            << "Gamma"
            << "Delta=0"
            << "0,9";
        QTest::newRow("reward out of range") << Setup([](pi::Form1& form) {
            Initialised(form);
            form.SetText(TextField::RinNull, "40000");
        }) << kAwaitEvaluation << "Evaluation"
                                             << "Il testo \"40000\" nella casella \u00ABRinforzo "
                                                "Nullo\u00BB, arrotondato all'intero, \u00E8 fuori "
                                                "dall'intervallo da -32768 a 32767."
                                             << "RinNull"
                                             << "Vs_0=0"
                                             << "-1";
        QTest::newRow("former obstacle") << Setup([](pi::Form1& form) {
            form.SetText(CellField::Griglia, 11, "O");
            Initialised(form);
            form.SetText(CellField::Griglia, 11, "");
        }) << kAwaitEvaluation << "Evaluation"
                                         << "Il testo \"OSTACOLO\" nella casella \u00ABV(s), riga "
                                            "2, colonna 2\u00BB non \u00E8 un numero."
                                         << "Vs_11"
                                         << "Policy_11=OSTACOLO"
                                         << "0";
        QTest::newRow("overflow")
            << Setup([](pi::Form1& form) {
                   Initialised(form);
                   form.SetText(CellField::Vs, 0, "1E308");
                   form.SetText(TextField::Gamma, "10");
               })
            << kAwaitEvaluation << "Evaluation"
            << "Il calcolo per la casella \u00ABV(s), riga 1, colonna 1\u00BB "
               "ha dato un risultato troppo grande per un numero."
            << "Vs_0"
            << "Vs_1=0"
            << "0";
        QTest::newRow("improvement stopped midway") << Setup([](pi::Form1& form) {
            PolicyChanges(form);
            form.SetText(CellField::Vs, 50, "zz");
        }) << kEvaluateOrImprove << "Improvement"
                                                    << "Il testo \"zz\" nella casella \u00ABV(s), "
                                                       "riga 6, colonna 1\u00BB non \u00E8 un "
                                                       "numero."
                                                    << "Vs_50"
                                                    << "Policy_4=URDL"
                                                    << "-1";
    }
    void aFailureIsReportedAndItsBoxIsReadyToCorrect() {
        QFETCH(Setup, setup);
        QFETCH(Flags, flags);
        QFETCH(QString, button);
        QFETCH(QString, report);
        QFETCH(QString, box);
        QFETCH(QString, kept);
        QFETCH(QString, correction);
        RecordingNotifier notifier;
        pi::Form1 form(kComma, notifier);
        notifier.Observe(form);
        Show(form);
        setup(form);
        pi::testing::SetFlags(form, flags);
        auto* failed = Control<QLineEdit>(form, box);
        const QString offending = failed->text();

        Click(form, button);

        QCOMPARE(notifier.shown.size(), std::size_t{1});
        QCOMPARE(notifier.shown[0].kind, RecordingNotifier::Kind::Warning);
        QCOMPARE(QString::fromStdString(notifier.shown[0].text), report);
        QCOMPARE(FlagsOf(form), flags);
        const QStringList keptText = kept.split(QLatin1Char('='));
        QCOMPARE(Control<QLineEdit>(form, keptText[0])->text(), keptText[1]);
        QCOMPARE(FocusName(), box);
        QCOMPARE(failed->text(), offending);
        QCOMPARE(failed->selectedText(), offending);

        QTest::keyClicks(failed, correction);
        QCOMPARE(failed->text(), correction);
        Click(form, button);
        for (std::size_t i = 1; i < notifier.shown.size(); ++i) {
            QCOMPARE(notifier.shown[i].kind, RecordingNotifier::Kind::Message);
        }
        QVERIFY(FlagsOf(form) != flags);
    }

    void aFailureIsReportedInAWarningBox() {
        pi::Form1 form(kComma);
        Show(form);
        form.SetText(TextField::Init, "1E999");
        const ModalBoxCloser closer(form);

        Click(form, "Inizializza");

        QCOMPARE(closer.shown.size(), std::size_t{1});
        const ModalBoxCloser::Shown& shown = closer.shown[0];
        QCOMPARE(shown.text, QStringLiteral("Il testo \"1E999\" nella casella \u00ABV(s) "
                                            "iniziale\u00BB \u00E8 un numero troppo grande in "
                                            "valore assoluto."));
        QCOMPARE(shown.title, QStringLiteral("Policy Iteration"));
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(shown.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(shown.buttonCount, qsizetype{1});
        QCOMPARE(shown.flagsWhileOpen, pi::testing::kAwaitInitialise);
        QCOMPARE(FlagsOf(form), pi::testing::kAwaitInitialise);
        QTRY_COMPARE(FocusName(), QStringLiteral("Init"));
        QCOMPARE(Control<QLineEdit>(form, "Init")->selectedText(), QStringLiteral("1E999"));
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
        while (!form.IsEnabled(Button::Inizializza) && clicks++ < 200) {
            Click(form, form.IsEnabled(Button::Evaluation) ? "Evaluation" : "Improvement");
        }

        QCOMPARE(FlagsOf(form), pi::testing::kAwaitInitialise);
        QVERIFY(closer.shown.size() >= 2);
        QCOMPARE(closer.shown.back().text, QString::fromUtf8(pi::kPolicyStableMessage));
        for (std::size_t i = 0; i + 1 < closer.shown.size(); ++i) {
            QCOMPARE(closer.shown[i].text, QString::fromUtf8(pi::kDeltaBelowTetaMessage));
        }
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

    // Whatever a box holds, every click returns and the window goes on.
    void hostileTextsNeverEndTheProgram() {
        const QString hostile[] = {
            "",          " ",        "NaN",     "inf",          "-",
            "1E99999",   "-1E99999", "1E308",   "1E-99999",     "0x1F",
            "1,2,3",     "1..2",     "\u2212",  "\uFF11\uFF12", "OSTACOLO",
            "TERMINALE", "urdl",     "URDL ",   "\t1\t",        "e5",
            "+",         "-0",       "32767,5", "-32768,5",     QString(5000, QLatin1Char('9'))};
        const char* boxes[] = {"Init",      "Gamma",     "Teta",      "Delta", "RinNull",
                               "RinPos",    "RinNeg",    "Vs_0",      "Vs_55", "Policy_0",
                               "Policy_55", "Griglia_1", "Griglia_55"};
        for (const QString& text : hostile) {
            RecordingNotifier notifier;
            pi::Form1 form(kComma, notifier);
            form.SetText(CellField::Griglia, 44, "T");
            form.SetText(CellField::Griglia, 45, "O");
            Initialised(form);
            for (const char* box : boxes) {
                Control<QLineEdit>(form, box)->setText(text);
            }
            for (const Flags& flags : {pi::testing::kAwaitInitialise, Flags{false, true, true}}) {
                for (int round = 0; round < 3; ++round) {
                    pi::testing::SetFlags(form, flags);
                    for (const char* button : {"Evaluation", "Improvement", "Inizializza"}) {
                        Control<QPushButton>(form, button)->click();
                    }
                }
            }
        }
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
        QCOMPARE(Text(form, "RinNull"), QStringLiteral("-1,0"));
        QCOMPARE(Text(form, "Gamma"), QStringLiteral("0,9"));
        Control<QPushButton>(form, "Inizializza")->click();
        Control<QPushButton>(form, "Evaluation")->click();
        Control<QPushButton>(form, "Evaluation")->click();
        QVERIFY(notifier.shown.empty());
        QCOMPARE(Text(form, "Vs_0"), valueAfterTwoSweeps);
    }

  private:
    static void Show(pi::Form1& form) {
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
};

QTEST_MAIN(Form1CommandTest)
#include "Form1CommandTest.moc"
