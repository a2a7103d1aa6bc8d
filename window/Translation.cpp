// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Translation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <string>

#include "ui/Language.h"
#include "ui/Translate.h"

namespace pi {

namespace {

// Where the build embeds the compiled Italian translation.
constexpr char kItalianTranslation[] = PI_ITALIAN_QM;

// The words of the reports, the help and the boxes' names, through the
// translator Qt has installed.
class QtTranslator final : public Translator {
  public:
    // Where no installed translator knows the text, Qt returns the source itself, so it stays
    // English.
    std::string Translate(const char* context, const char* source) const override {
        return QCoreApplication::translate(context, source).toStdString();
    }
};

// The application owns the translator as its parent; the QPointer turns null when that deletes it,
// so no dangling pointer is left here.
QPointer<QTranslator>& Installed() {
    static QPointer<QTranslator> installed;
    return installed;
}

bool SpeaksItalian(const QLocale& locale) {
    // An empty list counts as not Italian and must be ruled out before first() is called.
    const QStringList languages = locale.uiLanguages();
    return !languages.isEmpty() && IsItalian(languages.first().toStdString());
}

}  // namespace

bool InstallTranslation(const QLocale& locale) {
    static const QtTranslator qtTranslator;
    SetTranslator(&qtTranslator);
    QPointer<QTranslator>& installed = Installed();
    // The old translation goes before the language is tested, so a change to any other language
    // falls back to English. Deleting it also nulls the QPointer, which the early returns below
    // rely on.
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
    // Qt announces this with a LanguageChange event, on which HelpFilter renews an open window's
    // help and box names.
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

}  // namespace pi
