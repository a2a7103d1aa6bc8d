#include "window/QtNotifier.h"

#include <QString>

#include "ui/ApplicationTitle.h"
#include "window/ToQString.h"

namespace pi {

QtNotifier::QtNotifier(QWidget* parent) : parent_(parent) {}

void QtNotifier::ShowMessage(std::string_view text) {
    Show(QMessageBox::NoIcon, text);
}

void QtNotifier::ShowWarning(std::string_view text) {
    Show(QMessageBox::Warning, text);
}

void QtNotifier::Show(QMessageBox::Icon icon, std::string_view text) {
    QMessageBox box(icon, ToQString(kApplicationTitle), ToQString(text), QMessageBox::Ok, parent_);
    // A report quotes what the user typed; it must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace pi
