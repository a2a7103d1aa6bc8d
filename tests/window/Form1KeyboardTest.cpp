// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a keyboard user meets it: what a command writes behaves as
// freshly written, and after each command the focus is on the button of the
// next step, so that a whole run is driven with Space alone.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "commandflow/CommandFlow.h"
#include "engine/NumberFormat.h"
#include "tests/window/WindowTestSupport.h"
#include "window/Form1.h"

using pi::Button;
using pi::testing::Control;
using pi::testing::FlagsOf;
using pi::testing::FocusName;
using pi::testing::ModalBoxCloser;

namespace {

// The button a closing step leaves for the next step of the run.
QString NextStep(const pi::Form1& form) {
    for (const Button button : {Button::Evaluation, Button::Improvement, Button::Inizializza}) {
        if (form.IsEnabled(button)) {
            return form.ButtonOf(button)->objectName();
        }
    }
    return QStringLiteral("(none)");
}

void PressSpace(const pi::Form1& form) {
    QTest::keyClick(form.focusWidget(), Qt::Key_Space);
}

}  // namespace

class Form1KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    // Typed text, or a moved cursor, then a command that writes the very same
    // text: the box's undo history from before is gone and its cursor is at
    // the start.
    void aCommandsWriteOfTheShownTextIsAWrite_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("clicks");
        QTest::newRow("initial policy") << "Policy_5"
                                        << "URDL" << QStringList{"Inizializza"};
        QTest::newRow("initial value") << "Vs_7"
                                       << "0" << QStringList{"Inizializza"};
        QTest::newRow("improved policy") << "Policy_5"
                                         << "URDL" << QStringList{"Inizializza", "Improvement"};
        // Nothing typed: only the cursor moved to the end of the written text.
        QTest::newRow("cursor moved") << "Policy_5"
                                      << "" << QStringList{"Inizializza", "Improvement"};
    }
    void aCommandsWriteOfTheShownTextIsAWrite() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QStringList, clicks);
        pi::Form1 form(pi::CommaFormat());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const ModalBoxCloser closer(form);
        auto* edit = Control<QLineEdit>(form, box);

        for (const QString& click : clicks) {
            if (click == QLatin1String("Improvement")) {
                form.SetEnabled(Button::Improvement, true);
            }
            if (click == clicks.last()) {
                edit->setFocus();
                if (typed.isEmpty()) {
                    QTest::keyClick(edit, Qt::Key_End);
                    QVERIFY(edit->cursorPosition() > 0);
                } else {
                    edit->clear();
                    QTest::keyClicks(edit, typed);
                    QVERIFY(edit->isUndoAvailable());
                }
            }
            QTest::mouseClick(Control<QPushButton>(form, click), Qt::LeftButton);
        }

        const QString written = edit->text();
        QVERIFY(typed.isEmpty() || written == typed);
        QVERIFY(!edit->isUndoAvailable());
        QVERIFY(!edit->isModified());
        QCOMPARE(edit->cursorPosition(), 0);
        QVERIFY(!edit->hasSelectedText());
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), written);
    }

    // Type a terminal cell, Tab to "Inizializza Sistema", then Space until
    // "Policy Stabile! Fine del Task": after every command the focus is on
    // the next step's button, never in a text box.
    void aWholeRunIsDrivenWithTabAndSpace() {
        pi::Form1 form(pi::CommaFormat());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ModalBoxCloser closer(form);

        QTest::keyClicks(form.focusWidget(), "T");
        for (int tab = 0; tab < 400 && FocusName(form) != QLatin1String("Inizializza"); ++tab) {
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(FocusName(form), QStringLiteral("Inizializza"));

        int presses = 0;
        bool sawImprovementChange = false;
        do {
            const QString pressed = FocusName(form);
            PressSpace(form);
            ++presses;
            QCOMPARE(FocusName(form), NextStep(form));
            QVERIFY2(qobject_cast<QPushButton*>(form.focusWidget()) != nullptr,
                     qPrintable(FocusName(form)));
            sawImprovementChange =
                sawImprovementChange || (pressed == QLatin1String("Improvement") &&
                                         FocusName(form) == QLatin1String("Evaluation"));
        } while (FocusName(form) != QLatin1String("Inizializza") && presses < 1000);

        QCOMPARE(FocusName(form), QStringLiteral("Inizializza"));
        QCOMPARE(FlagsOf(form), pi::testing::kAwaitInitialise);
        QVERIFY(sawImprovementChange);
        QVERIFY(closer.shown.size() >= 2);
        QCOMPARE(closer.shown.front().text, QString::fromUtf8(pi::kDeltaBelowTetaMessage));
        QCOMPARE(closer.shown.back().text, QString::fromUtf8(pi::kPolicyStableMessage));
        QCOMPARE(Control<QLineEdit>(form, "Griglia_0")->text(), QStringLiteral("T"));
    }

    // While a message is open no text box holds the focus either.
    void theFocusStaysOutOfTheBoxesWhileAMessageIsOpen() {
        pi::Form1 form(pi::CommaFormat());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.SetText(pi::TextField::Teta, "5");  // the first sweep meets it
        QStringList focusWhileOpen;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &form, [&] {
            if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr) {
                focusWhileOpen.append(FocusName(form));
            }
        });
        watch.start(1);
        ModalBoxCloser closer(form);

        form.ButtonOf(Button::Inizializza)->setFocus();
        PressSpace(form);
        PressSpace(form);

        QCOMPARE(closer.shown.size(), std::size_t{1});
        QVERIFY(!focusWhileOpen.isEmpty());
        for (const QString& name : focusWhileOpen) {
            QVERIFY2(qobject_cast<QLineEdit*>(Control(form, name)) == nullptr, qPrintable(name));
        }
        QCOMPARE(FocusName(form), QStringLiteral("Improvement"));
    }
};

QTEST_MAIN(Form1KeyboardTest)
#include "Form1KeyboardTest.moc"
