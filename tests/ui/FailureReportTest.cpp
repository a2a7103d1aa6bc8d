// SPDX-License-Identifier: GPL-3.0-or-later
// The reports of a command that stopped and the names of the boxes, in
// English and, translated by the page's table, in Italian.

#include "ui/FailureReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CommandFailure.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/DisplayName.h"

namespace pi::testing {
namespace {

// Decimal point and hyphen-minus: under this format the reports' sample number reads "0.9", where
// kComma gives "0,9".
const NumberFormat kDot = {".", "-"};
// Its minus sign is U+2212 instead of the hyphen, so a reward's range must read "−32768 to 32767"
// in the reports that use it.
const NumberFormat kCommaAndMinusSign = {",", "\u2212"};

// The row owns its strings, because NameRows() joins each name from two parts and a pointer into
// such a temporary would dangle once the row is built.
struct NameRow {
    std::string name;
    Language language;
    Box box;
    std::string shown;
};

// Each box in both languages: "first value, English", "first value, Italian".
std::vector<NameRow> NameRows() {
    // A cell's index counts along the rows of a board ten cells wide, from 0, while the names
    // count from 1: index 24 is row 24 / 10 + 1 = 3, column 24 % 10 + 1 = 5. Indices 0, 9, 90 and
    // 99 are the corners, where swapped or shifted coordinates would show. The captions are the
    // same in both languages; only the words for row and column change.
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
    std::vector<NameRow> rows;
    for (const auto& c : cases) {
        // The language in the name keeps the two rows of a case apart: GoogleTest requires the
        // names within one instantiation to be unique. "first value, English" becomes
        // "first_value_English".
        rows.push_back({std::string(c.row) + ", English", Language::English, c.box, c.english});
        rows.push_back({std::string(c.row) + ", Italian", Language::Italian, c.box, c.italian});
    }
    return rows;
}

// Adds nothing to the fixture; the type exists to carry the parameter and to give the tests a name
// that reads on into the test's own.
class NamesABoxAsTheWindowShowsIt : public ::testing::TestWithParam<NameRow> {};

TEST_P(NamesABoxAsTheWindowShowsIt, InTheUsersLanguage) {
    const NameRow& row = GetParam();
    // It has to be a named variable: a temporary would be destroyed at the end of this statement
    // and take the translation away before DisplayName runs.
    const UsingLanguage language(row.language);
    EXPECT_EQ(DisplayName(row.box), row.shown);
}

// ValuesIn copies the rows, so the vector returned by NameRows() need not outlive this statement.
INSTANTIATE_TEST_SUITE_P(FailureReportTest, NamesABoxAsTheWindowShowsIt,
                         ::testing::ValuesIn(NameRows()), RowName{});

// Each report names the box, quotes the text, says what is wrong and what
// the box takes instead, in the user's number format.
struct ReportRow {
    const char* name;
    Language language;
    Box box;
    const char* text;
    // Does not settle the wording alone: NotANumber with an empty text is reported as an empty
    // box, and the box decides whether a number such as 0,9 or a whole number in a range is asked
    // for.
    FailureReason reason;
    // A copy taken when the table is initialised, so the formats must be initialised before it;
    // being defined earlier in this translation unit, they are.
    NumberFormat format;
    const char* report;
};

// Beside the plain cases, some rows pin an addition or its absence. A failure in Teta also says
// that the sweep is done. "OSTACOLO" in value cell 42, row 5, column 3, is explained through the
// mark of the same cell in Griglia, but in Gamma it is only no number. "32767,5" lies halfway and
// rounds to the even 32768, one beyond the range. "%2%1%3" must come out as typed, so text put
// into a report may not be searched for placeholders again. U+2068 and U+2069 isolate the quoted
// text's direction from the sentence around it.
const ReportRow kReportRows[] = {
    {"not a number, English", Language::English, TextField::Gamma, "abc", FailureReason::NotANumber,
     kComma,
     "The text “\u2068abc\u2069” in the box “Gamma” is not a number: write a number such as 0,9 "
     "instead."},
    {"not a number, Italian", Language::Italian, TextField::Gamma, "abc", FailureReason::NotANumber,
     kComma,
     "Il testo «\u2068abc\u2069» nella casella «Gamma» non è un numero: serve un numero come "
     "0,9."},
    {"not a number, decimal point", Language::English, TextField::Teta, "x",
     FailureReason::NotANumber, kDot,
     "The text “\u2068x\u2069” in the box “Teta” is not a number: write a number such as 0.9 "
     "instead. The sweep is done: its values and “Delta” are written; only the comparison of "
     "“Delta” with “Teta” could not be made."},
    {"empty, English", Language::English, TextField::Init, "", FailureReason::NotANumber, kComma,
     "The box “V(s) iniziale” is empty: write a number such as 0,9 in it."},
    {"empty, Italian", Language::Italian, TextField::Init, "", FailureReason::NotANumber, kComma,
     "La casella «V(s) iniziale» è vuota: serve un numero come 0,9."},
    {"empty reward, English", Language::English, TextField::RinPos, "", FailureReason::NotANumber,
     kComma,
     "The box “Rinforzo Positivo” is empty: write a whole number from -32768 to 32767 in it."},
    {"empty reward, Italian", Language::Italian, TextField::RinPos, "", FailureReason::NotANumber,
     kComma, "La casella «Rinforzo Positivo» è vuota: serve un numero intero da -32768 a 32767."},
    {"a value cell, English", Language::English, CellBox{CellField::Vs, 42}, "OSTACOLO",
     FailureReason::NotANumber, kDot,
     "The text “\u2068OSTACOLO\u2069” in the box “V(s), row 5, column 3” is not a number: write a "
     "number such as 0.9 instead. It marks an obstacle, and the mark in “Griglia, row 5, column "
     "3” is no longer “O”: it has changed since the system was initialised. To go on with this "
     "run, write “O” back there, or a number here. A new world needs “Inizializza Sistema”, "
     "which is enabled again after “Policy Stabile! Fine del Task”."},
    {"a value cell, Italian", Language::Italian, CellBox{CellField::Vs, 42}, "OSTACOLO",
     FailureReason::NotANumber, kComma,
     "Il testo «\u2068OSTACOLO\u2069» nella casella «V(s), riga 5, colonna 3» non è un numero: "
     "serve un numero come 0,9. Indica un ostacolo, e il segno in «Griglia, riga 5, colonna 3» "
     "non è più «O»: è cambiato da quando il sistema è stato inizializzato. Per continuare questa "
     "esecuzione, riscrivere lì «O», oppure qui un numero. Un mondo nuovo richiede «Inizializza "
     "Sistema», che torna abilitato dopo «Policy Stabile! Fine del Task»."},
    {"a terminal marker in a value cell", Language::English, CellBox{CellField::Vs, 0}, "TERMINALE",
     FailureReason::NotANumber, kComma,
     "The text “\u2068TERMINALE\u2069” in the box “V(s), row 1, column 1” is not a number: write "
     "a number such as 0,9 instead. It marks a terminal cell, and the mark in “Griglia, row 1, "
     "column 1” is no longer “T”: it has changed since the system was initialised. To go on with "
     "this run, write “T” back there, or a number here. A new world needs “Inizializza Sistema”, "
     "which is enabled again after “Policy Stabile! Fine del Task”."},
    {"a marker elsewhere is only no number", Language::English, TextField::Gamma, "OSTACOLO",
     FailureReason::NotANumber, kComma,
     "The text “\u2068OSTACOLO\u2069” in the box “Gamma” is not a number: write a number such as "
     "0,9 instead."},
    {"reward not a number, English", Language::English, TextField::RinNull, "uno",
     FailureReason::NotANumber, kComma,
     "The text “\u2068uno\u2069” in the box “Rinforzo Nullo” is not a number: write a whole "
     "number from -32768 to 32767 instead."},
    {"beyond the reals, English", Language::English, TextField::Teta, "1E999",
     FailureReason::BeyondRealRange, kComma,
     "The text “\u20681E999\u2069” in the box “Teta” is a number too large in magnitude: write a "
     "number such as 0,9 instead. The sweep is done: its values and “Delta” are written; only "
     "the comparison of “Delta” with “Teta” could not be made."},
    {"beyond the reals, Italian", Language::Italian, TextField::Teta, "1E999",
     FailureReason::BeyondRealRange, kComma,
     "Il testo «\u20681E999\u2069» nella casella «Teta» è un numero troppo grande in valore "
     "assoluto: serve un numero come 0,9. La passata è stata eseguita: i suoi valori e «Delta» "
     "sono scritti; solo il confronto di «Delta» con «Teta» non è stato possibile."},
    {"beyond the wholes, English", Language::English, TextField::RinNull, "32767,5",
     FailureReason::BeyondWholeRange, kComma,
     "The text “\u206832767,5\u2069” in the box “Rinforzo Nullo”, rounded to a whole number, is "
     "out of range: write a whole number from -32768 to 32767 instead."},
    {"beyond the wholes, Italian", Language::Italian, TextField::RinNull, "32767,5",
     FailureReason::BeyondWholeRange, kComma,
     "Il testo «\u206832767,5\u2069» nella casella «Rinforzo Nullo», arrotondato all'intero, è "
     "fuori dall'intervallo: serve un numero intero da -32768 a 32767."},
    {"the user's minus sign, English", Language::English, TextField::RinNeg, "\u221240000",
     FailureReason::BeyondWholeRange, kCommaAndMinusSign,
     "The text “\u2068−40000\u2069” in the box “Rinforzo Negativo”, rounded to a whole number, "
     "is out of range: write a whole number from −32768 to 32767 instead."},
    {"the user's minus sign, Italian", Language::Italian, TextField::RinNeg, "\u221240000",
     FailureReason::BeyondWholeRange, kCommaAndMinusSign,
     "Il testo «\u2068−40000\u2069» nella casella «Rinforzo Negativo», arrotondato all'intero, "
     "è fuori dall'intervallo: serve un numero intero da −32768 a 32767."},
    {"markers in the text stay", Language::English, TextField::Gamma, "%2%1%3",
     FailureReason::NotANumber, kComma,
     "The text “\u2068%2%1%3\u2069” in the box “Gamma” is not a number: write a number such as "
     "0,9 instead."},
};

// Takes one ReportRow for each test; the language is installed by the test body, not by a SetUp.
class SaysWhatIsWrongAndWhatTheBoxTakes : public ::testing::TestWithParam<ReportRow> {};

TEST_P(SaysWhatIsWrongAndWhatTheBoxTakes, InTheUsersLanguageAndFormat) {
    const ReportRow& row = GetParam();
    const UsingLanguage language(row.language);
    // The failure is built straight from the row, so no command has to run and any pairing of box,
    // text and reason can be tested. The format given here shapes the sample number and the range,
    // while the quoted text stays as the row has it.
    EXPECT_EQ(FailureReport(CommandFailure(row.box, row.text, row.reason), row.format), row.report);
}

// Test names come from each row's name through RowName, so a new row needs a name that still
// differs once its punctuation has become underscores.
INSTANTIATE_TEST_SUITE_P(FailureReportTest, SaysWhatIsWrongAndWhatTheBoxTakes,
                         ::testing::ValuesIn(kReportRows), RowName{});

// Has no box, text or reason: an overflow arises in a calculation, not from what a box holds, so a
// cell's index is all the failure needs.
struct OverflowRow {
    const char* name;
    Language language;
    const char* report;
};

class AnOverflowNamesTheCell : public ::testing::TestWithParam<OverflowRow> {};

TEST_P(AnOverflowNamesTheCell, AndWhatAvoidsIt) {
    const UsingLanguage language(GetParam().language);
    // Index 57 is row 57 / 10 + 1 = 6 and column 57 % 10 + 1 = 8, the cell both expected reports
    // name.
    EXPECT_EQ(FailureReport(CommandFailure::Overflow(57), kComma), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    FailureReportTest, AnOverflowNamesTheCell,
    ::testing::Values(
        OverflowRow{"English", Language::English,
                    "The calculation for the box “V(s), row 6, column 8” gave a result too large "
                    "for a number: values nearer to zero in Gamma and in V(s) avoid it."},
        OverflowRow{"Italian", Language::Italian,
                    "Il calcolo per la casella «V(s), riga 6, colonna 8» ha dato un risultato "
                    "troppo grande per un numero: valori più vicini a zero in Gamma e in V(s) lo "
                    "evitano."}),
    RowName{});

// The limit counts characters, not bytes, and the ellipsis comes on top of it: a text of exactly
// kQuotedTextLength characters stays whole, and one more character gives the first
// kQuotedTextLength followed by "…".
TEST(FailureReportTest, ShortensALongTextWithoutSplittingACharacter) {
    const std::string forty(kQuotedTextLength, 'x');
    EXPECT_EQ(QuotedText(forty), forty);
    EXPECT_EQ(QuotedText(forty + "y"), forty + "\u2026");
    // An empty text stays empty, with no ellipsis.
    EXPECT_EQ(QuotedText(""), "");

    // Two-byte and three-byte characters count as one each.
    std::string accented;
    // Each pair of characters takes 2 + 3 = 5 bytes, so a limit counted in bytes would shorten
    // this text too early, and a cut at a fixed byte could leave half a character, which is
    // invalid UTF-8.
    for (std::size_t i = 0; i < kQuotedTextLength; ++i) {
        accented += i % 2 == 0 ? "\u00E8" : "\u2212";
    }
    EXPECT_EQ(QuotedText(accented), accented);
    // Two characters too many still give a single ellipsis.
    EXPECT_EQ(QuotedText(accented + "\u00E8\u00E8"), accented + "\u2026");

    // Installed only here, so the checks of QuotedText above run without a translation.
    const UsingLanguage italian(Language::Italian);
    // The "x" that keeps this text from being a number lies far past the cut, so the report can
    // show only nines; it must still say that the text is not a number.
    const CommandFailure failure(TextField::Delta, std::string(100000, '9') + "x",
                                 FailureReason::NotANumber);
    // The ellipsis stands inside the isolate, and the closing U+2069 must survive the shortening:
    // without it the isolation would run on into the rest of the sentence.
    EXPECT_EQ(FailureReport(failure, kComma),
              "Il testo «\u2068" + std::string(kQuotedTextLength, '9') +
                  "…\u2069» nella casella «Delta» non è un numero: serve un numero come 0,9.");
}

}  // namespace
}  // namespace pi::testing
