// SPDX-License-Identifier: GPL-3.0-or-later
// The window's translation: chosen by the locale, and the same as the page's
// table, which the suites of ui/ test the texts with.

#include "window/Translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <string>

#include "engine/CommandFailure.h"
#include "ui/FailureReport.h"
#include "ui/Language.h"
#include "ui/TranslationTable.h"

using pi::CommandFailure;
using pi::FailureReason;
using pi::TextField;

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kItalian(QLocale::Italian, QLocale::Italy);

QString Report(const CommandFailure& failure) {
    return QString::fromStdString(pi::FailureReport(failure, pi::CommaFormat()));
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { pi::InstallTranslation(kEnglish); }

    // The page translates by a table written from the .ts file; each of its
    // texts is what Qt's compiled translation gives, and none is English.
    void theTableTranslatesAsQt() {
        pi::InstallTranslation(kItalian);
        const pi::TableTranslator table(pi::kItalianTable);
        QVERIFY(!pi::kItalianTable.empty());
        for (const pi::TranslationEntry& entry : pi::kItalianTable) {
            const std::string context(entry.context);
            const std::string source(entry.source);
            const QString translated = QCoreApplication::translate(context.c_str(), source.c_str());
            QVERIFY2(translated != QString::fromStdString(source), source.c_str());
            QCOMPARE(QString::fromStdString(table.Translate(context.c_str(), source.c_str())),
                     translated);
        }
        QCOMPARE(table.Translate("Help", "no such text"), std::string("no such text"));
    }

    // Italian for an Italian locale wherever it is spoken, English for every
    // other; a translation installed later replaces the earlier one.
    void theLocaleChoosesTheLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("italian");
        QTest::newRow("Italy") << kItalian << true;
        QTest::newRow("Switzerland, Italian")
            << QLocale(QLocale::Italian, QLocale::Switzerland) << true;
        QTest::newRow("United States") << kEnglish << false;
        QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << false;
        QTest::newRow("Switzerland, French")
            << QLocale(QLocale::French, QLocale::Switzerland) << false;
        QTest::newRow("C") << QLocale::c() << false;
    }
    void theLocaleChoosesTheLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(bool, italian);
        const CommandFailure failure(TextField::Gamma, "", FailureReason::NotANumber);
        for (const QLocale& before : {kItalian, kEnglish}) {
            pi::InstallTranslation(before);
            QCOMPARE(pi::InstallTranslation(locale), italian);
            QCOMPARE(Report(failure),
                     italian
                         ? QStringLiteral("La casella «Gamma» è vuota: serve un numero come 0,9.")
                         : QStringLiteral(
                               "The box “Gamma” is empty: write a number such as 0,9 in it."));
        }
    }

    // The first of a locale's user-interface languages is Italian by the
    // program's rule exactly where Qt reads it as Italian, for every locale
    // Qt knows.
    void theRuleReadsEveryLocaleAsQt() {
        const QList<QLocale> locales = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        QVERIFY(locales.contains(kItalian) && locales.contains(kEnglish));
        for (const QLocale& locale : locales) {
            const QString first = locale.uiLanguages().value(0);
            QVERIFY2(pi::IsItalian(first.toStdString()) ==
                         (QLocale(first).language() == QLocale::Italian),
                     qPrintable(first));
        }
    }
};

QTEST_GUILESS_MAIN(TranslationTest)
#include "TranslationTest.moc"
