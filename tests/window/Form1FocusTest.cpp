// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "engine/NumberFormat.h"
#include "tests/support/RecordingNotifier.h"
#include "tests/support/TabOrder.h"
#include "tests/window/WindowTestSupport.h"
#include "window/Form1.h"

using pi::testing::CellName;
using pi::testing::Control;
using pi::testing::Flags;
using pi::testing::FocusName;

// Checks keyboard focus in Form1: where it starts, which way Tab and Shift+Tab carry it, and which
// widgets refuse it. The expected order comes from a shared list turned into object names, reduced
// to the controls that are enabled under the flags being tested. A fresh, active window is built
// before each test or data row and destroyed after it, so no focus or flags carry over. Flags is
// declared as a metatype so that it can be a column of test data.
Q_DECLARE_METATYPE(pi::testing::Flags)

namespace {

// Every control that takes the focus, in Tab order, by its object name.
QStringList TabOrder() {
    QStringList order;
    for (const pi::testing::NamedControl& control : pi::testing::ExpectedTabOrder()) {
        // A negative cell marks a control that stands alone, whose name is used as it is.
        // Otherwise name and index are joined, as in Griglia_0. The length is passed along because
        // the name need not end in a NUL.
        order.append(control.cell < 0
                         ? QString::fromUtf8(control.name.data(),
                                             static_cast<qsizetype>(control.name.size()))
                         : CellName(control.name, control.cell));
    }
    return order;
}

}  // namespace

class Form1FocusTest : public QObject {
    Q_OBJECT

  private slots:
    // QTest calls this before each test function and each data row. Without an active window,
    // focusWidget() could be null when the keys are sent.
    void init() {
        notifier_ = std::make_unique<pi::testing::RecordingNotifier>();
        form_ = std::make_unique<pi::Form1>(pi::CommaFormat(), *notifier_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() {
        // The form goes first because it was built with a reference to the notifier.
        form_.reset();
        notifier_.reset();
    }

    void focusIsInTheFirstGridBoxWhenTheWindowOpens() {
        QCOMPARE(FocusName(), QStringLiteral("Griglia_0"));
    }

    // Tab visits every enabled control once, in order, and wraps around;
    // Shift+Tab visits them backward.
    void tabAndShiftTabFollowTheOrder_data() {
        QTest::addColumn<Flags>("flags");
        QTest::newRow("at start") << pi::testing::kAwaitInitialise;
        QTest::newRow("evaluate or improve") << pi::testing::kEvaluateOrImprove;
        QTest::newRow("await improvement") << pi::testing::kAwaitImprovement;
        QTest::newRow("every button") << Flags{true, true, true};
        QTest::newRow("no button") << pi::testing::kNoButton;
    }
    void tabAndShiftTabFollowTheOrder() {
        QFETCH(Flags, flags);
        pi::testing::SetFlags(*form_, flags);
        QStringList expected;
        for (const QString& name : TabOrder()) {
            // Qt passes over disabled widgets when Tab is pressed, so the expected list depends on
            // the flags just set.
            if (Control(*form_, name)->isEnabled()) {
                expected.append(name);
            }
        }

        for (const bool forward : {true, false}) {
            Control(*form_, "Griglia_0")->setFocus();
            QStringList visited;
            for (qsizetype step = 0; step < expected.size(); ++step) {
                // Each key goes to the widget that has the focus at that moment, as it would from
                // a real keyboard.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                                forward ? Qt::NoModifier : Qt::ShiftModifier);
                visited.append(FocusName());
            }
            QStringList wanted = expected;
            // The walk starts on the first control, so that one is reached last. With A, B, C,
            // forward visits B, C, A, so the first name moves to the end; backward visits C, B, A,
            // a plain reversal.
            if (forward) {
                wanted.append(wanted.takeFirst());
            } else {
                std::reverse(wanted.begin(), wanted.end());
            }
            QCOMPARE(visited, wanted);
        }
    }

    void edgesOfTheOrder_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("to");
        QTest::newRow("Griglia(0) to Policy(0)") << "Griglia_0" << true << "Policy_0";
        QTest::newRow("Policy(0) to Griglia(1)") << "Policy_0" << true << "Griglia_1";
        QTest::newRow("Griglia(99) to Vs(1)") << "Griglia_99" << true << "Vs_1";
        QTest::newRow("Policy(99) to Gamma") << "Policy_99" << true << "Gamma";
        QTest::newRow("Init wraps to Griglia(0)") << "Init" << true << "Griglia_0";
        // These rows run with a new window's flags, where the other two buttons are disabled and
        // therefore skipped.
        QTest::newRow("Inizializza skips to Vs(0)") << "Inizializza" << true << "Vs_0";
        QTest::newRow("back from Vs(0) to Inizializza") << "Vs_0" << false << "Inizializza";
        QTest::newRow("back from Griglia(0) to Init") << "Griglia_0" << false << "Init";
        QTest::newRow("back from Vs(1) to Griglia(99)") << "Vs_1" << false << "Griglia_99";
    }
    void edgesOfTheOrder() {
        QFETCH(QString, from);
        QFETCH(bool, forward);
        QFETCH(QString, to);
        Control(*form_, from)->setFocus();
        QCOMPARE(FocusName(), from);
        // Backward is sent as Key_Backtab here and as Shift with Key_Tab in the test above; Qt
        // treats both as a step back.
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
        QCOMPARE(FocusName(), to);
    }

    void framesAndLabelsNeverTakeTheFocus() {
        for (QWidget* control : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->objectName().startsWith("Frame") ||
                control->objectName().startsWith("Label")) {
                QCOMPARE(control->focusPolicy(), Qt::NoFocus);
            }
        }
        // The form itself must not take the focus either, or it would become an extra stop.
        QCOMPARE(form_->focusPolicy(), Qt::NoFocus);
    }

  private:
    // Declared before form_, so that it is also destroyed after the form if cleanup() has not run.
    std::unique_ptr<pi::testing::RecordingNotifier> notifier_;
    std::unique_ptr<pi::Form1> form_;
};

QTEST_MAIN(Form1FocusTest)
#include "Form1FocusTest.moc"
