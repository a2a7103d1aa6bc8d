#include "window/FailureReport.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/CommandFailure.h"
#include "window/DisplayName.h"

namespace pi::testing {
namespace {

TEST(DisplayNameTest, NamesABoxAsTheWindowShowsIt) {
    const struct {
        Box box;
        std::string name;
    } cases[] = {
        {CellBox{CellField::Vs, 0}, "V(s), riga 1, colonna 1"},
        {CellBox{CellField::Griglia, 24}, "Griglia, riga 3, colonna 5"},
        {CellBox{CellField::Policy, 9}, "Policy, riga 1, colonna 10"},
        {CellBox{CellField::Vs, 90}, "V(s), riga 10, colonna 1"},
        {CellBox{CellField::Policy, 99}, "Policy, riga 10, colonna 10"},
        {TextField::Init, "V(s) iniziale"},
        {TextField::Gamma, "Gamma"},
        {TextField::Teta, "Teta"},
        {TextField::Delta, "Delta"},
        {TextField::RinNull, "Rinforzo Nullo"},
        {TextField::RinPos, "Rinforzo Positivo"},
        {TextField::RinNeg, "Rinforzo Negativo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DisplayName(c.box), c.name);
    }
}

TEST(FailureReportTest, NamesTheBoxQuotesTheTextAndSaysWhatIsWrong) {
    const struct {
        CommandFailure failure;
        NumberFormat format;
        std::string report;
    } cases[] = {
        {{TextField::Gamma, "abc", FailureReason::NotANumber},
         CommaFormat(),
         "Il testo \"abc\" nella casella \u00ABGamma\u00BB non \u00E8 un numero."},
        {{TextField::Init, "", FailureReason::NotANumber},
         CommaFormat(),
         "La casella \u00ABV(s) iniziale\u00BB \u00E8 vuota: serve un numero."},
        {{CellBox{CellField::Vs, 42}, "OSTACOLO", FailureReason::NotANumber},
         CommaFormat(),
         "Il testo \"OSTACOLO\" nella casella \u00ABV(s), riga 5, colonna 3\u00BB non \u00E8 un "
         "numero."},
        {{TextField::Teta, "1E999", FailureReason::BeyondRealRange},
         CommaFormat(),
         "Il testo \"1E999\" nella casella \u00ABTeta\u00BB \u00E8 un numero troppo grande in "
         "valore assoluto."},
        {{TextField::RinNull, "32767,5", FailureReason::BeyondWholeRange},
         CommaFormat(),
         "Il testo \"32767,5\" nella casella \u00ABRinforzo Nullo\u00BB, arrotondato all'intero, "
         "\u00E8 fuori dall'intervallo da -32768 a 32767."},
        {{TextField::RinNeg, "\u221240000", FailureReason::BeyondWholeRange},
         {",", "\u2212"},
         "Il testo \"\u221240000\" nella casella \u00ABRinforzo Negativo\u00BB, arrotondato "
         "all'intero, \u00E8 fuori dall'intervallo da \u221232768 a 32767."},
        {CommandFailure::Overflow(57), CommaFormat(),
         "Il calcolo per la casella \u00ABV(s), riga 6, colonna 8\u00BB ha dato un risultato "
         "troppo grande per un numero."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        EXPECT_EQ(FailureReport(c.failure, c.format), c.report);
    }
}

TEST(FailureReportTest, ShortensALongTextWithoutSplittingACharacter) {
    const std::string forty(kQuotedTextLength, 'x');
    EXPECT_EQ(QuotedText(forty), forty);
    EXPECT_EQ(QuotedText(forty + "y"), forty + "\u2026");
    EXPECT_EQ(QuotedText(""), "");

    // Two-byte and three-byte characters count as one each.
    std::string accented;
    for (std::size_t i = 0; i < kQuotedTextLength; ++i) {
        accented += i % 2 == 0 ? "\u00E8" : "\u2212";
    }
    EXPECT_EQ(QuotedText(accented), accented);
    EXPECT_EQ(QuotedText(accented + "\u00E8\u00E8"), accented + "\u2026");

    const CommandFailure failure(TextField::Delta, std::string(100000, '9') + "x",
                                 FailureReason::NotANumber);
    EXPECT_EQ(FailureReport(failure, CommaFormat()),
              "Il testo \"" + std::string(kQuotedTextLength, '9') +
                  "\u2026\" nella casella \u00ABDelta\u00BB non \u00E8 un numero.");
}

}  // namespace
}  // namespace pi::testing
