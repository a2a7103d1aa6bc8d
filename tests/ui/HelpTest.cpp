// SPDX-License-Identifier: GPL-3.0-or-later
// The help of the window's boxes and buttons in English and in Italian, and
// the lines in which a tooltip shows a text too wide for its box.

#include "ui/Help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "tests/ui/UiTestSupport.h"
#include "ui/WindowLayout.h"

namespace pi::testing {
namespace {

// The rewards' range is written in this format's minus sign.
const NumberFormat kMinusSign = {",", "\u2212"};

std::string HelpOf(const layout::Control& control) {
    if (const auto* box = std::get_if<Box>(&control)) {
        return HelpText(*box, kMinusSign);
    }
    return HelpText(std::get<Button>(control));
}

struct LanguageRow {
    const char* name;
    Language language;
};

class EveryBoxAndButtonHasItsHelp : public ::testing::TestWithParam<LanguageRow> {};

// One or two lines, and another in each language.
TEST_P(EveryBoxAndButtonHasItsHelp, InOneOrTwoLines) {
    const Language tested = GetParam().language;
    for (const layout::Control& control : layout::TabOrder()) {
        std::string english;
        {
            const UsingLanguage language(Language::English);
            english = HelpOf(control);
        }
        const UsingLanguage language(tested);
        const std::string help = HelpOf(control);
        const std::string name = std::holds_alternative<Box>(control)
                                     ? BoxName(std::get<Box>(control))
                                     : std::string(FactsOf(std::get<Button>(control)).name);
        EXPECT_FALSE(help.empty()) << name;
        EXPECT_LE(std::count(help.begin(), help.end(), '\n'), 1) << name;
        EXPECT_NE(help.front(), '\n') << name;
        EXPECT_NE(help.back(), '\n') << name;
        EXPECT_EQ(help == english, tested == Language::English) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(HelpTest, EveryBoxAndButtonHasItsHelp,
                         ::testing::Values(LanguageRow{"English", Language::English},
                                           LanguageRow{"Italian", Language::Italian}),
                         RowName{});

// Each help says what its control is and takes, in the user's language, with
// the window's own captions and, for a reward, the range in the user's minus
// sign.
struct SaysRow {
    const char* name;
    Language language;
    layout::Control control;
    std::vector<std::string> says;
};

const SaysRow kSaysRows[] = {
    {"Griglia, English",
     Language::English,
     Box{CellBox{CellField::Griglia, 37}},
     {"“O” an obstacle", "“T” a terminal cell", "case-sensitive", "“Inizializza Sistema”"}},
    {"Griglia, Italian",
     Language::Italian,
     Box{CellBox{CellField::Griglia, 37}},
     {"«O» un ostacolo", "«T» una cella terminale", "maiuscole e minuscole",
      "«Inizializza Sistema»"}},
    {"V(s), English",
     Language::English,
     Box{CellBox{CellField::Vs, 0}},
     {"value V(s)", "next command reads"}},
    {"V(s), Italian",
     Language::Italian,
     Box{CellBox{CellField::Vs, 99}},
     {"valore V(s)", "comando successivo"}},
    {"Policy, English",
     Language::English,
     Box{CellBox{CellField::Policy, 5}},
     {"U up, R right, D down, L left", "equal probability", "“TERMINALE”", "takes no move"}},
    {"Policy, Italian",
     Language::Italian,
     Box{CellBox{CellField::Policy, 5}},
     {"U su, R destra, D giù, L sinistra", "uguale probabilità", "«TERMINALE»",
      "non fa alcuna mossa"}},
    {"Init, English", Language::English, Box{TextField::Init}, {"Initial value"}},
    {"Gamma, English", Language::English, Box{TextField::Gamma}, {"Discount factor"}},
    {"Gamma, Italian", Language::Italian, Box{TextField::Gamma}, {"Fattore di sconto"}},
    {"Teta, English",
     Language::English,
     Box{TextField::Teta},
     {"Threshold", "stops when Delta falls below"}},
    {"Teta, Italian",
     Language::Italian,
     Box{TextField::Teta},
     {"Soglia", "quando Delta scende sotto"}},
    {"Delta, English",
     Language::English,
     Box{TextField::Delta},
     {"each sweep", "largest change", "Teta"}},
    {"RinNeg, English",
     Language::English,
     Box{TextField::RinNeg},
     {"border or into an obstacle", "stays", "whole number from −32768 to 32767",
      "halves to even"}},
    {"RinNeg, Italian",
     Language::Italian,
     Box{TextField::RinNeg},
     {"bordo o verso un ostacolo", "numero intero da −32768 a 32767", "metà al numero pari"}},
    {"RinNull, English",
     Language::English,
     Box{TextField::RinNull},
     {"into a free cell", "−32768"}},
    {"RinPos, English",
     Language::English,
     Box{TextField::RinPos},
     {"into a terminal cell", "−32768"}},
    {"RinPos, Italian",
     Language::Italian,
     Box{TextField::RinPos},
     {"verso una cella terminale", "−32768"}},
    {"Inizializza, English",
     Language::English,
     Button::Inizializza,
     {"“URDL”", "“OSTACOLO”", "Enabled when the window opens"}},
    {"Evaluation, English",
     Language::English,
     Button::Evaluation,
     {"One sweep", "Enabled after “Inizializza Sistema”", "until Delta falls below Teta"}},
    {"Evaluation, Italian",
     Language::Italian,
     Button::Evaluation,
     {"Una passata", "Abilitato dopo «Inizializza Sistema»"}},
    {"Improvement, English",
     Language::English,
     Button::Improvement,
     {"best moves", "Enabled after each sweep"}},
    {"Improvement, Italian",
     Language::Italian,
     Button::Improvement,
     {"mosse migliori", "Abilitato dopo ogni passata"}},
};

class EachHelpSaysWhatItsControlTakesOrDoes : public ::testing::TestWithParam<SaysRow> {};

TEST_P(EachHelpSaysWhatItsControlTakesOrDoes, InTheUsersLanguage) {
    const UsingLanguage language(GetParam().language);
    const std::string help = HelpOf(GetParam().control);
    for (const std::string& part : GetParam().says) {
        EXPECT_NE(help.find(part), std::string::npos) << help << " lacks " << part;
    }
}

INSTANTIATE_TEST_SUITE_P(HelpTest, EachHelpSaysWhatItsControlTakesOrDoes,
                         ::testing::ValuesIn(kSaysRows), RowName{});

// A line of the user's text, isolated from the help around it.
std::string Isolated(const std::string& line) {
    return "\u2068" + line + "\u2069";
}

// `count` times the text.
std::string Repeated(const std::string& text, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        out += text;
    }
    return out;
}

// The lines of a text of kWholeTextShown characters or more: its start in
// full lines, the last ending in "…" when more follows, then the length.
std::vector<std::string> StartLines(const std::string& character) {
    return std::vector<std::string>(kWholeTextShown / kWholeTextLineLength,
                                    Isolated(Repeated(character, kWholeTextLineLength)));
}

struct LengthRow {
    const char* name;
    Language language;
    const char* length;
};

class AVeryLongTextShowsItsStartAndLength : public ::testing::TestWithParam<LengthRow> {};

TEST_P(AVeryLongTextShowsItsStartAndLength, InTheUsersLanguage) {
    const UsingLanguage language(GetParam().language);
    std::vector<std::string> lines = StartLines("7");
    lines.back() += "\u2026";
    lines.emplace_back(GetParam().length);
    EXPECT_EQ(WholeTextLines(std::string(100000, '7') + "#"), lines);
}

INSTANTIATE_TEST_SUITE_P(
    HelpTest, AVeryLongTextShowsItsStartAndLength,
    ::testing::Values(LengthRow{"English", Language::English, "(100001 characters in all)"},
                      LengthRow{"Italian", Language::Italian, "(100001 caratteri in tutto)"}),
    RowName{});

// Characters outside the Basic Multilingual Plane, and a lone surrogate in
// its three bytes, count as one and are never split.
TEST(HelpTest, ALongTextIsCutBetweenCharacters) {
    const std::string face = "\U0001F600";
    std::vector<std::string> lines = StartLines(face);
    lines.back() += "\u2026";
    lines.push_back("(" + std::to_string(kWholeTextShown + 1) + " characters in all)");
    EXPECT_EQ(WholeTextLines(Repeated(face, kWholeTextShown + 1)), lines);

    const std::string loneSurrogate = "\xED\xB0\x80";
    EXPECT_EQ(WholeTextLines(Repeated(loneSurrogate, kWholeTextLineLength + 1)),
              (std::vector<std::string>{Isolated(Repeated("<U+DC00>", kWholeTextLineLength)),
                                        Isolated("<U+DC00>")}));
}

// A text of kWholeTextShown characters shows whole, without its length; one
// shorter than a line is one line; what cannot be seen shows by its code
// point.
TEST(HelpTest, ATextThatFitsShowsWhole) {
    EXPECT_EQ(WholeTextLines(std::string(kWholeTextShown, '7')), StartLines("7"));
    EXPECT_EQ(WholeTextLines("-0,333333333333333\u202E"),
              std::vector<std::string>{Isolated("-0,333333333333333<U+202E>")});
    EXPECT_EQ(WholeTextLines(""), std::vector<std::string>{});
}

}  // namespace
}  // namespace pi::testing
