// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Clicks the window's buttons as its user does, for the window's tests and
// the guide's tool: the mouse's left button pressed and released on the
// button.

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include "engine/BoardFields.h"
#include "window/Form1.h"

namespace pi::testing {

inline void ClickOn(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

inline void ClickButton(const Form1& form, Button button) {
    ClickOn(form.ButtonOf(button));
}

// A click, then the events it posted handled, so that the window shows what
// the click did before it is drawn. The tests read the window's state, which
// a click has set when it returns, and leave the drawing out: under the
// sanitizers it doubled the random sessions' time.
inline void ClickButtonAndShow(const Form1& form, Button button) {
    ClickButton(form, button);
    QCoreApplication::processEvents();
}

}  // namespace pi::testing
