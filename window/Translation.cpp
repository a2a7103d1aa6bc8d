#include "window/Translation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace pi {

namespace {

// Where the build embeds the compiled Italian translation.
constexpr char kItalianTranslation[] = ":/i18n/policy-iteration_it.qm";

QPointer<QTranslator>& Installed() {
    static QPointer<QTranslator> installed;
    return installed;
}

bool SpeaksItalian(const QLocale& locale) {
    const QStringList languages = locale.uiLanguages();
    return !languages.isEmpty() && QLocale(languages.first()).language() == QLocale::Italian;
}

}  // namespace

bool InstallTranslation(const QLocale& locale) {
    QPointer<QTranslator>& installed = Installed();
    if (installed != nullptr) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (!SpeaksItalian(locale)) {
        return false;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QString::fromLatin1(kItalianTranslation))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

}  // namespace pi
