#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLocale>

#include "window/ApplicationTitle.h"
#include "window/Form1.h"
#include "window/LocaleFormat.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("policy-iteration"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(pi::kApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("policy-iteration"));
    // Without Qt's SVG image plugin the window keeps the desktop's default icon.
    if (QImageReader::supportedImageFormats().contains("svg")) {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/policy-iteration.svg")));
    }

    pi::Form1 form(pi::NumberFormatOf(QLocale::system()));
    form.show();
    return QApplication::exec();
}
