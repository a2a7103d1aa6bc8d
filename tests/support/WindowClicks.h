// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Clicks the window's buttons as its user does, for the window's tests and
// the guide's tool: the mouse's left button pressed and released on the
// button, then the events the click posted handled, so that the window shows
// what the click did before the next step.

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include "engine/BoardFields.h"
#include "window/Form1.h"

namespace pi::testing {

inline void ClickOn(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

inline void ClickButton(const Form1& form, Button button) {
    ClickOn(form.ButtonOf(button));
}

}  // namespace pi::testing
