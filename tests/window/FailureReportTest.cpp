// The reports of a command that stopped and the names of the boxes, in
// English and, translated, in Italian.

#include "ui/FailureReport.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <string>

#include "engine/CommandFailure.h"
#include "ui/DisplayName.h"
#include "ui/Language.h"
#include "ui/TranslationTable.h"
#include "window/Translation.h"

using pi::Box;
using pi::CellBox;
using pi::CellField;
using pi::CommandFailure;
using pi::FailureReason;
using pi::NumberFormat;
using pi::TextField;

// Qt Test carries the columns of a data table as QVariant, which needs these declarations for
// types that are not Qt's own. They must stand outside any namespace and before the first
// addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(pi::Box)
Q_DECLARE_METATYPE(pi::FailureReason)
Q_DECLARE_METATYPE(pi::NumberFormat)

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kItalian(QLocale::Italian, QLocale::Italy);

// A format holds the decimal mark and then the minus sign. The three differ so that a report which
// ignored either part of the format it is given would fail at least one row.
const NumberFormat kComma = pi::CommaFormat();
const NumberFormat kDot = {".", "-"};
const NumberFormat kCommaAndMinusSign = {",", "\u2212"};

// The report is UTF-8 in a std::string. As a QString it can be compared with the expected text,
// and a mismatch is printed readably.
QString Report(const CommandFailure& failure, const NumberFormat& format) {
    return QString::fromStdString(pi::FailureReport(failure, format));
}

}  // namespace

// Qt Test finds the private slots by name. A slot ending in `_data` fills the table for the slot
// of the same name, which then runs once for each row.
class FailureReportTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs after every row, also after one that failed and returned early. The installed
    // translation is shared by the whole process, so without this an Italian row would decide the
    // language of the next test.
    void cleanup() { pi::InstallTranslation(kEnglish); }

    void namesABoxAsTheWindowShowsIt_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<Box>("box");
        QTest::addColumn<QString>("name");
        // A cell index counts from 0 along rows of ten, while the names count from 1: index 24
        // gives 24 / 10 + 1 = row 3 and 24 % 10 + 1 = column 5. The cases include both sides of
        // the row ends, where a slip in this arithmetic shows. Only “row” and “column” are
        // translated; the labels of the boxes are the same in both languages.
        const struct {
            const char* row;
            Box box;
            const char* english;
            const char* italian;
        } cases[] = {
            {"first value", CellBox{CellField::Vs, 0}, "V(s), row 1, column 1",
             "V(s), riga 1, colonna 1"},
            {"a mark", CellBox{CellField::Griglia, 24}, "Griglia, row 3, column 5",
             "Griglia, riga 3, colonna 5"},
            {"end of the first row", CellBox{CellField::Policy, 9}, "Policy, row 1, column 10",
             "Policy, riga 1, colonna 10"},
            {"start of the last row", CellBox{CellField::Vs, 90}, "V(s), row 10, column 1",
             "V(s), riga 10, colonna 1"},
            {"last policy", CellBox{CellField::Policy, 99}, "Policy, row 10, column 10",
             "Policy, riga 10, colonna 10"},
            {"Init", TextField::Init, "V(s) iniziale", "V(s) iniziale"},
            {"Gamma", TextField::Gamma, "Gamma", "Gamma"},
            {"Teta", TextField::Teta, "Teta", "Teta"},
            {"Delta", TextField::Delta, "Delta", "Delta"},
            {"RinNull", TextField::RinNull, "Rinforzo Nullo", "Rinforzo Nullo"},
            {"RinPos", TextField::RinPos, "Rinforzo Positivo", "Rinforzo Positivo"},
            {"RinNeg", TextField::RinNeg, "Rinforzo Negativo", "Rinforzo Negativo"},
        };
        for (const auto& c : cases) {
            // Each case becomes two rows. The language is part of the row's name, so that a
            // failure tells which of the two went wrong.
            QTest::addRow("%s, English", c.row)
                << kEnglish << c.box << QString::fromUtf8(c.english);
            QTest::addRow("%s, Italian", c.row)
                << kItalian << c.box << QString::fromUtf8(c.italian);
        }
    }
    void namesABoxAsTheWindowShowsIt() {
        // QFETCH looks a column up by the variable's name and checks its type at run time, so both
        // must match the addColumn calls.
        QFETCH(QLocale, locale);
        QFETCH(Box, box);
        QFETCH(QString, name);
        // The name depends on the installed translation, so this has to come before DisplayName is
        // called.
        pi::InstallTranslation(locale);
        QCOMPARE(QString::fromStdString(pi::DisplayName(box)), name);
    }

    // Each report names the box, quotes the text, says what is wrong and
    // what the box takes instead, in the user's number format.
    void saysWhatIsWrongAndWhatTheBoxTakes_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<Box>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<FailureReason>("reason");
        QTest::addColumn<NumberFormat>("format");
        QTest::addColumn<QString>("report");
        // The values must be streamed in the order of the addColumn calls above, and this helper
        // keeps that order in one place. It also turns the C strings into QString, the type these
        // columns declare.
        const auto row = [](const char* name, const QLocale& locale, Box box, const char* text,
                            FailureReason reason, const NumberFormat& format, const char* report) {
            QTest::newRow(name) << locale << box << QString::fromUtf8(text) << reason << format
                                << QString::fromUtf8(report);
        };
        // U+2068 and U+2069 isolate the direction of the quoted text, so that right-to-left
        // characters typed by the user cannot reorder the sentence around them. The example number
        // follows the format: 0,9 here, 0.9 with kDot.
        row("not a number, English", kEnglish, TextField::Gamma, "abc", FailureReason::NotANumber,
            kComma,
            "The text “\u2068abc\u2069” in the box “Gamma” is not a number: write a number such as "
            "0,9 "
            "instead.");
        row("not a number, Italian", kItalian, TextField::Gamma, "abc", FailureReason::NotANumber,
            kComma,
            "Il testo «\u2068abc\u2069» nella casella «Gamma» non è un numero: serve un numero "
            "come 0,9.");
        // Teta is compared only after a sweep has written its values and Delta. Its reports
        // therefore add that the sweep is done, which the reports for Gamma do not.
        row("not a number, decimal point", kEnglish, TextField::Teta, "x",
            FailureReason::NotANumber, kDot,
            "The text “\u2068x\u2069” in the box “Teta” is not a number: write a number such as "
            "0.9 "
            "instead. The sweep is done: its values and “Delta” are written; only the comparison "
            "of “Delta” with “Teta” could not be made.");
        // An empty box has no text to quote, so it gets a sentence of its own although the reason
        // is still NotANumber.
        row("empty, English", kEnglish, TextField::Init, "", FailureReason::NotANumber, kComma,
            "The box “V(s) iniziale” is empty: write a number such as 0,9 in it.");
        row("empty, Italian", kItalian, TextField::Init, "", FailureReason::NotANumber, kComma,
            "La casella «V(s) iniziale» è vuota: serve un numero come 0,9.");
        // The reward boxes take whole numbers, so the advice gives their range, that of a signed
        // 16-bit integer, in place of the example 0,9.
        row("empty reward, English", kEnglish, TextField::RinPos, "", FailureReason::NotANumber,
            kComma,
            "The box “Rinforzo Positivo” is empty: write a whole number from -32768 to 32767 in "
            "it.");
        row("empty reward, Italian", kItalian, TextField::RinPos, "", FailureReason::NotANumber,
            kComma,
            "La casella «Rinforzo Positivo» è vuota: serve un numero intero da -32768 a 32767.");
        // Index 42 is row 5, column 3, and the advice names the same cell in Griglia. This longer
        // report is for a marker left in a V(s) cell whose mark has since changed; it offers two
        // ways to go on with the run.
        row("a value cell, English", kEnglish, CellBox{CellField::Vs, 42}, "OSTACOLO",
            FailureReason::NotANumber, kDot,
            "The text “\u2068OSTACOLO\u2069” in the box “V(s), row 5, column 3” is not a number: "
            "write a number such as 0.9 instead. It marks an obstacle, and the mark in “Griglia, "
            "row 5, column 3” is no longer “O”: it has changed since the system was initialised. "
            "To go on with this run, write “O” back there, or a number here. A new world needs "
            "“Inizializza Sistema”, which is enabled again after “Policy Stabile! Fine del "
            "Task”.");
        row("a value cell, Italian", kItalian, CellBox{CellField::Vs, 42}, "OSTACOLO",
            FailureReason::NotANumber, kComma,
            "Il testo «\u2068OSTACOLO\u2069» nella casella «V(s), riga 5, colonna 3» non è un "
            "numero: serve un numero come 0,9. Indica un ostacolo, e il segno in «Griglia, riga "
            "5, colonna 3» non è più «O»: è cambiato da quando il sistema è stato inizializzato. "
            "Per continuare questa esecuzione, riscrivere lì «O», oppure qui un numero. Un mondo "
            "nuovo richiede «Inizializza Sistema», che torna abilitato dopo «Policy Stabile! Fine "
            "del Task».");
        // The other marker: the same advice, but for a terminal cell and the mark “T”.
        row("a terminal marker in a value cell", kEnglish, CellBox{CellField::Vs, 0}, "TERMINALE",
            FailureReason::NotANumber, kComma,
            "The text “\u2068TERMINALE\u2069” in the box “V(s), row 1, column 1” is not a number: "
            "write a number such as 0,9 instead. It marks a terminal cell, and the mark in "
            "“Griglia, row 1, column 1” is no longer “T”: it has changed since the system was "
            "initialised. To go on with this run, write “T” back there, or a number here. A new "
            "world needs “Inizializza Sistema”, which is enabled again after “Policy Stabile! "
            "Fine del Task”.");
        // The same word outside a V(s) cell has no special meaning, so the advice about marks must
        // not appear.
        row("a marker elsewhere is only no number", kEnglish, TextField::Gamma, "OSTACOLO",
            FailureReason::NotANumber, kComma,
            "The text “\u2068OSTACOLO\u2069” in the box “Gamma” is not a number: write a number "
            "such as 0,9 instead.");
        row("reward not a number, English", kEnglish, TextField::RinNull, "uno",
            FailureReason::NotANumber, kComma,
            "The text “\u2068uno\u2069” in the box “Rinforzo Nullo” is not a number: write a whole "
            "number "
            "from -32768 to 32767 instead.");
        // 1E999 is well formed, but lies beyond a double, whose largest value is about 1.8E308.
        // The report therefore calls it too large and not “not a number”.
        row("beyond the reals, English", kEnglish, TextField::Teta, "1E999",
            FailureReason::BeyondRealRange, kComma,
            "The text “\u20681E999\u2069” in the box “Teta” is a number too large in magnitude: "
            "write a "
            "number such as 0,9 instead. The sweep is done: its values and “Delta” are written; "
            "only the comparison of “Delta” with “Teta” could not be made.");
        row("beyond the reals, Italian", kItalian, TextField::Teta, "1E999",
            FailureReason::BeyondRealRange, kComma,
            "Il testo «\u20681E999\u2069» nella casella «Teta» è un numero troppo grande in valore "
            "assoluto: "
            "serve un numero come 0,9. La passata è stata eseguita: i suoi valori e «Delta» sono "
            "scritti; solo il confronto di «Delta» con «Teta» non è stato possibile.");
        // The range is checked after rounding: 32767,5 becomes 32768, one more than the largest
        // value allowed. The report says so, because the text as typed seems to be almost within
        // range.
        row("beyond the wholes, English", kEnglish, TextField::RinNull, "32767,5",
            FailureReason::BeyondWholeRange, kComma,
            "The text “\u206832767,5\u2069” in the box “Rinforzo Nullo”, rounded to a whole "
            "number, is out "
            "of range: write a whole number from -32768 to 32767 instead.");
        row("beyond the wholes, Italian", kItalian, TextField::RinNull, "32767,5",
            FailureReason::BeyondWholeRange, kComma,
            "Il testo «\u206832767,5\u2069» nella casella «Rinforzo Nullo», arrotondato "
            "all'intero, è fuori "
            "dall'intervallo: serve un numero intero da -32768 a 32767.");
        // The minus sign here is U+2212. The quoted text keeps it as typed, and the lower bound
        // must be written with the same sign, taken from the format.
        row("the user's minus sign, English", kEnglish, TextField::RinNeg, "\u221240000",
            FailureReason::BeyondWholeRange, kCommaAndMinusSign,
            "The text “\u2068−40000\u2069” in the box “Rinforzo Negativo”, rounded to a whole "
            "number, is out "
            "of range: write a whole number from −32768 to 32767 instead.");
        row("the user's minus sign, Italian", kItalian, TextField::RinNeg, "\u221240000",
            FailureReason::BeyondWholeRange, kCommaAndMinusSign,
            "Il testo «\u2068−40000\u2069» nella casella «Rinforzo Negativo», arrotondato "
            "all'intero, è "
            "fuori "
            "dall'intervallo: serve un numero intero da −32768 a 32767.");
        // If the report were filled in one argument after another, markers inside the user's text
        // would be replaced by the later ones. The text must come out exactly as it went in.
        row("markers in the text stay", kEnglish, TextField::Gamma, "%2%1%3",
            FailureReason::NotANumber, kComma,
            "The text “\u2068%2%1%3\u2069” in the box “Gamma” is not a number: write a number such "
            "as 0,9 "
            "instead.");
    }
    void saysWhatIsWrongAndWhatTheBoxTakes() {
        QFETCH(QLocale, locale);
        QFETCH(Box, box);
        QFETCH(QString, text);
        QFETCH(FailureReason, reason);
        QFETCH(NumberFormat, format);
        QFETCH(QString, report);
        // Decides both what InstallTranslation must return and whether the report is checked a
        // second time through the table.
        const bool italian = locale.language() == QLocale::Italian;
        const CommandFailure failure(box, text.toStdString(), reason);
        QVERIFY(pi::InstallTranslation(locale) == italian);
        QCOMPARE(Report(failure, format), report);
        if (italian) {
            // The page's translation, a table written from the same .ts file.
            const pi::TableTranslator table(pi::kItalianTable);
            pi::SetTranslator(&table);
            QCOMPARE(Report(failure, format), report);
            // The translator in use was given as a pointer to a local table, so another
            // translation is installed before that table goes out of scope.
            pi::InstallTranslation(kEnglish);
        }
    }

    // The page translates by a table written from the .ts file; each of its
    // texts is what Qt's compiled translation gives, and none is English.
    void theTableTranslatesAsQt() {
        // QCoreApplication::translate below answers from the installed translation, so Italian
        // must be in place before the loop.
        pi::InstallTranslation(kItalian);
        const pi::TableTranslator table(pi::kItalianTable);
        // With an empty table the loop would check nothing and the test would still pass.
        QVERIFY(!pi::kItalianTable.empty());
        for (const pi::TranslationEntry& entry : pi::kItalianTable) {
            // Both translate functions are called with C strings, so the entry's texts are copied
            // into strings that end in a null character.
            const std::string context(entry.context);
            const std::string source(entry.source);
            const QString translated = QCoreApplication::translate(context.c_str(), source.c_str());
            // Qt returns the source text itself when it has no translation, so equality here means
            // a missing one. It follows that an entry whose Italian equals its English would fail
            // this test as well.
            QVERIFY2(translated != QString::fromStdString(source), source.c_str());
            QCOMPARE(QString::fromStdString(table.Translate(context.c_str(), source.c_str())),
                     translated);
        }
        // A text that the table does not hold comes back unchanged, as it does from Qt.
        QCOMPARE(table.Translate("Help", "no such text"), std::string("no such text"));
    }

    void anOverflowNamesTheCell_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("report");
        QTest::newRow("English") << kEnglish
                                 << "The calculation for the box “V(s), row 6, column 8” gave a "
                                    "result too large for a number: values nearer to zero in "
                                    "Gamma and in V(s) avoid it.";
        QTest::newRow("Italian") << kItalian
                                 << "Il calcolo per la casella «V(s), riga 6, colonna 8» ha dato "
                                    "un risultato troppo grande per un numero: valori più vicini "
                                    "a zero in Gamma e in V(s) lo evitano.";
    }
    void anOverflowNamesTheCell() {
        QFETCH(QLocale, locale);
        QFETCH(QString, report);
        pi::InstallTranslation(locale);
        // An overflow is made from the cell's index alone, without a text or a reason. Index 57
        // gives 57 / 10 + 1 = row 6 and 57 % 10 + 1 = column 8.
        QCOMPARE(Report(CommandFailure::Overflow(57), kComma), report);
    }

    // Italian for an Italian locale wherever it is spoken, English for every
    // other; a translation installed later replaces the earlier one.
    void theLocaleChoosesTheLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("italian");
        QTest::newRow("Italy") << kItalian << true;
        // Together with the French row for the same country, this shows that the language decides
        // and not the territory.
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
        // An empty text gives a short report that differs between the languages, which is enough
        // to tell which translation is in use.
        const CommandFailure failure(TextField::Gamma, "", FailureReason::NotANumber);
        // Each locale is installed once after Italian and once after English. An English row that
        // starts from Italian fails if the earlier translation stays in place, which a start from
        // English alone would not show.
        for (const QLocale& before : {kItalian, kEnglish}) {
            pi::InstallTranslation(before);
            // The returned value and the language of the report are checked separately, since one
            // could be right without the other.
            QCOMPARE(pi::InstallTranslation(locale), italian);
            QCOMPARE(Report(failure, kComma),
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
        // Makes sure that the list is not empty and that it holds at least one locale for each
        // answer of the rule.
        QVERIFY(locales.contains(kItalian) && locales.contains(kEnglish));
        for (const QLocale& locale : locales) {
            // `value(0)` gives an empty string if a locale has no languages, where indexing would
            // be out of range.
            const QString first = locale.uiLanguages().value(0);
            // Both sides read the same string: the program's rule directly, and Qt by building a
            // locale from it. The message names the string that they read differently.
            QVERIFY2(pi::IsItalian(first.toStdString()) ==
                         (QLocale(first).language() == QLocale::Italian),
                     qPrintable(first));
        }
    }

    void shortensALongTextWithoutSplittingACharacter() {
        const auto quoted = [](const std::string& text) {
            return QString::fromStdString(pi::QuotedText(text));
        };
        const std::string forty(pi::kQuotedTextLength, 'x');
        QCOMPARE(quoted(forty), QString::fromStdString(forty));
        // The limit itself still fits, as the line above shows. One character more is cut, and the
        // ellipsis is added on top of the limit, not counted within it.
        QCOMPARE(quoted(forty + "y"), QString::fromStdString(forty + "\u2026"));
        QCOMPARE(quoted(""), QString());

        // Two-byte and three-byte characters count as one each.
        std::string accented;
        // In UTF-8 the two characters take 2 and 3 bytes, so each pair is 5 bytes long but counts
        // as 2. A limit counted in bytes would shorten this text too early or cut through a
        // character.
        for (std::size_t i = 0; i < pi::kQuotedTextLength; ++i) {
            accented += i % 2 == 0 ? "\u00E8" : "\u2212";
        }
        QCOMPARE(quoted(accented), QString::fromStdString(accented));
        // Two characters too many are still replaced by a single ellipsis.
        QCOMPARE(quoted(accented + "\u00E8\u00E8"), QString::fromStdString(accented + "\u2026"));

        pi::InstallTranslation(kItalian);
        // The text has 100001 characters, and the “x” that makes it no number is the last. The
        // report quotes only the leading nines, with the ellipsis inside the closing isolate mark,
        // so a huge entry cannot swell the message. The reason is passed in, so nothing is parsed
        // here.
        const CommandFailure failure(TextField::Delta, std::string(100000, '9') + "x",
                                     FailureReason::NotANumber);
        QCOMPARE(
            Report(failure, kComma),
            QStringLiteral("Il testo «\u2068") + QString(pi::kQuotedTextLength, QLatin1Char('9')) +
                QStringLiteral("…\u2069» nella casella «Delta» non è un numero: serve un numero "
                               "come 0,9."));
    }
};

// Creates a QCoreApplication, which Qt's translations need, but no GUI application, so the tests
// run without a display.
QTEST_GUILESS_MAIN(FailureReportTest)
#include "FailureReportTest.moc"
