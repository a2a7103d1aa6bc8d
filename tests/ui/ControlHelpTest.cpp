// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ControlHelp.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/ui/UiTestSupport.h"

namespace pi::testing {
namespace {

// Each control's help by its name, and how many times a control was given
// help again.
class RecordingTarget final : public HelpTarget {
  public:
    // Boxes and buttons share one map, so a box and a button of the same name would count as given
    // again.
    void SetHelp(const Box& box, const std::string& help) override { Keep(BoxName(box), help); }
    void SetHelp(Button button, const std::string& help) override {
        Keep(std::string(FactsOf(button).name), help);
    }

    // Holds the last text given to each name; its size is the number of distinct names, however
    // often each was given.
    std::map<std::string, std::string> helpByName;
    int givenAgain = 0;

  private:
    void Keep(const std::string& name, const std::string& text) {
        // The count has to come before the assignment below: operator[] inserts the name, and
        // after it even a first help would count as a repeat.
        givenAgain += helpByName.count(name) > 0 ? 1 : 0;
        helpByName[name] = text;
    }
};

// Every box and button gets help once.
TEST(ControlHelpTest, EveryControlGetsItsHelpOnce) {
    RecordingTarget target;
    GiveEveryControlHelp(target, kComma);
    // The two checks need each other. The map's size alone would not show a control given help
    // twice, and no repeats alone would not show a control left out.
    EXPECT_EQ(target.givenAgain, 0);
    EXPECT_EQ(target.helpByName.size(), AllBoxes().size() + kButtons.size());
}

// A few controls' help as the user reads it, in each language and format:
// a text box, a cell of each end of an array, a reward's range with the
// format's minus sign, and a button.
TEST(ControlHelpTest, GivesEachControlItsOwnHelpInTheUsersLanguageAndFormat) {
    const NumberFormat minusSign = {".", "\u2212"};
    const struct {
        const char* control;
        Language language;
        // A reference, not a copy: the formats it is bound to, kComma and minusSign, must outlive
        // the table.
        const NumberFormat& format;
        const char* help;
    } rows[] = {
        {"Teta", Language::English, kComma,
         "Threshold: evaluation stops when Delta falls below it.\n"
         "Read by \u201cPolicy Evaluation\u201d."},
        {"Teta", Language::Italian, kComma,
         "Soglia: la valutazione si ferma quando Delta scende sotto di essa.\n"
         "Letta da \u00abPolicy Evaluation\u00bb."},
        {"Vs(12)", Language::English, kComma,
         "This cell's value V(s), written by the commands (\u201cOSTACOLO\u201d for an "
         "obstacle).\nWhatever is typed here is what the next command reads."},
        {"Vs(99)", Language::Italian, kComma,
         "Il valore V(s) della cella, scritto dai comandi (\u00abOSTACOLO\u00bb per un "
         "ostacolo).\nCi\u00f2 che si scrive qui \u00e8 ci\u00f2 che legge il comando "
         "successivo."},
        {"Griglia(0)", Language::English, kComma,
         "Cell mark: \u201cO\u201d an obstacle, \u201cT\u201d a terminal cell, any other text a "
         "free cell; exact and case-sensitive.\nRead by \u201cInizializza Sistema\u201d and by "
         "every later command."},
        {"RinNull", Language::English, kComma,
         "Reward of a move into a free cell.\nIt takes a whole number from -32768 to 32767; a "
         "fraction is rounded, halves to even."},
        {"RinNull", Language::English, minusSign,
         "Reward of a move into a free cell.\nIt takes a whole number from \u221232768 to "
         "32767; a fraction is rounded, halves to even."},
        {"RinPos", Language::Italian, kComma,
         "Rinforzo di una mossa verso una cella terminale.\nAccetta un numero intero da -32768 "
         "a 32767; una frazione \u00e8 arrotondata, le met\u00e0 al numero pari."},
        {"Improvement", Language::English, kComma,
         "Gives every free cell the policy of its best moves for the values shown; when no "
         "policy changes, the run ends.\nEnabled after each sweep, until the next improvement."},
        {"Improvement", Language::Italian, kComma,
         "D\u00e0 a ogni cella libera la policy delle sue mosse migliori per i valori mostrati; "
         "se nessuna policy cambia, l'esecuzione finisce.\nAbilitato dopo ogni passata, fino al "
         "miglioramento successivo."},
    };
    for (const auto& row : rows) {
        // Installed before the help is given, since the texts are translated while they are made;
        // its destructor removes the translation at the end of each turn, so no row inherits the
        // language of the one before.
        const UsingLanguage language(row.language);
        // A new target for each row, so that a text left by an earlier row cannot make this one
        // pass.
        RecordingTarget target;
        GiveEveryControlHelp(target, row.format);
        // For a name that got no help, operator[] yields an empty string, so a misspelt or missing
        // control fails here as a differing text.
        EXPECT_EQ(target.helpByName[row.control], row.help) << row.control;
    }
}

}  // namespace
}  // namespace pi::testing
