// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/QtNotifier.h"

#include <QString>

#include "ui/ApplicationTitle.h"
#include "window/ToQString.h"

namespace pi {

QtNotifier::QtNotifier(QWidget* parent) : parent_(parent) {}

void QtNotifier::ShowMessage(std::string_view text, Continuation then) {
    Show(QMessageBox::NoIcon, text, then);
}

void QtNotifier::ShowWarning(std::string_view text, Continuation then) {
    Show(QMessageBox::Warning, text, then);
}

void QtNotifier::Show(QMessageBox::Icon icon, std::string_view text, const Continuation& then) {
    {
        QMessageBox box(icon, ToQString(kApplicationTitle), ToQString(text), QMessageBox::Ok,
                        parent_);
        // A report quotes what the user typed; it must not be read as markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    // The box is gone before what follows it runs.
    then();
}

}  // namespace pi
