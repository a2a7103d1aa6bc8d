// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <memory>

#include "app/StartupMessages.h"
#include "ui/ApplicationTitle.h"
#include "window/Form1.h"
#include "window/LocaleFormat.h"
#include "window/Translation.h"

namespace {

// The SVG where Qt's SVG plugin can draw it, otherwise the PNGs rendered from
// it, one per size, so that the window, the task switcher and the menu show
// the program's icon on any installation of Qt.
QIcon ProgramIcon() {
    if (QImageReader::supportedImageFormats().contains("svg")) {
        return QIcon(QStringLiteral(":/icons/program.svg"));
    }
    QIcon icon;
    QDirIterator png(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                     QDirIterator::Subdirectories);
    while (png.hasNext()) {
        icon.addFile(png.next());
    }
    return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Without a display the program says so and ends with status 1.
    auto startup = std::make_unique<StartupMessages>();
    QApplication application(argc, argv);
    startup.reset();
    QApplication::setApplicationName(QStringLiteral(PI_NAME));
    QApplication::setApplicationDisplayName(QString::fromUtf8(pi::kApplicationTitle));
    // The name of the installed desktop entry, by which a desktop matches the
    // window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PI_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());

    // Reports and tooltips in the user's language, numbers in the user's format.
    pi::InstallTranslation(QLocale::system());
    pi::Form1 form(pi::NumberFormatOf(QLocale::system()));
    form.show();
    return QApplication::exec();
}
