// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Board.h"
#include "tests/support/RecordingNotifier.h"
#include "window/ToQString.h"

namespace pi::testing {

// The direct child of the window with that name, or null.
template <typename T = QWidget>
T* Control(const QWidget& window, const QString& name) {
    return window.findChild<T*>(name, Qt::FindDirectChildrenOnly);
}

// The object name of the widget with the application's focus, or of the
// focus widget a window keeps for itself while it is not the active one;
// "(none)" when there is none.
inline QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
}
inline QString FocusName(const QWidget& window) {
    const QWidget* focus = window.focusWidget();
    return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
}

// The object name of element `cell` of an array: "Vs_42".
inline QString CellName(std::string_view array, int cell) {
    return ToQString(array) + QLatin1Char('_') + QString::number(cell);
}

// Fails unless the test runs at the scale QT_SCALE_FACTOR sets (1 without
// it): a window shown now, and a picture of it, have that many device pixels
// to a logical pixel. Called from initTestCase, whose failure skips every
// test of the suite.
inline void VerifyScaleFactor() {
    const qreal expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                               : 1.0;
    QWidget window;
    window.resize(40, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatio(), expected);
    QCOMPARE(window.grab().devicePixelRatio(), expected);
}

// One Qt Test row per entry of a table, named by the entry's name, with the
// entry's index in the column "row".
template <typename Entry, std::size_t N>
void AddRowPerEntry(const Entry (&table)[N]) {
    QTest::addColumn<int>("row");
    for (std::size_t k = 0; k < N; ++k) {
        QTest::newRow(std::string(table[k].name).c_str()) << static_cast<int>(k);
    }
}

// Closes every modal message box within a few milliseconds of its opening,
// with its OK button (or as cancelled, when it has none), and records what it
// showed and the board's flags while it was open. Nothing a test does waits
// for a person.
class ModalBoxCloser final : public QObject {
  public:
    struct Shown {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons standardButtons;
        qsizetype buttonCount;
        Flags flagsWhileOpen;
    };

    explicit ModalBoxCloser(const Board& board) : board_(board) {
        connect(&timer_, &QTimer::timeout, this, &ModalBoxCloser::CloseOpenBox);
        timer_.start(5);
    }

    std::vector<Shown> shown;

  private:
    void CloseOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box == lastClosed_) {
            return;
        }
        shown.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                         box->buttons().size(), FlagsOf(board_)});
        lastClosed_ = box;
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject();
        }
    }

    const Board& board_;
    QTimer timer_;
    QPointer<QMessageBox> lastClosed_;
};

}  // namespace pi::testing
