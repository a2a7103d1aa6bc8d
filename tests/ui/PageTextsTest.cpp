// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the page's bar and of its user guide's dialog, in English as
// they are written and in Italian as the page translates them.

#include "ui/PageTexts.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/UiTestSupport.h"

namespace pi::testing {
namespace {

// Ties one text of the page to its expected wording in both languages. A single parameterised test
// reads the text through the member pointer, first in English and then in Italian, so a further
// text needs only a further row in the table below.
struct PageTextRow {
    const char* name;
    // Points to a member of PageTexts, not to a string: it can be applied to whichever PageTexts
    // object the test has just obtained.
    std::string PageTexts::*text;
    const char* english;
    const char* italian;
};

const PageTextRow kPageTexts[] = {
    {"guide", &PageTexts::guide, "Guide", "Guida"},
    {"to actual size", &PageTexts::toActual, "Actual size", "Dimensione reale"},
    {"to fit", &PageTexts::toFit, "Fit to screen", "Adatta allo schermo"},
    {"scale's tooltip", &PageTexts::scaleTitle,
     "The window at the size that fits the screen, or at 100 %",
     "La finestra alla dimensione adatta allo schermo, o al 100%"},
    {"picture", &PageTexts::picture, "Picture", "Immagine"},
    {"picture's tooltip", &PageTexts::pictureTitle,
     "The picture of the board beside the window: V(s) as colours, the policy as arrows",
     "L'immagine della griglia accanto alla finestra: V(s) come colori, la policy come frecce"},
    {"licence", &PageTexts::licence, "Free software under the GNU GPL 3 or later; its source:",
     "Software libero con licenza GNU GPL 3 o successiva; il codice sorgente:"},
    {"guide's title", &PageTexts::guideTitle, "User guide", "Guida utente"},
    {"close", &PageTexts::close, "Close", "Chiudi"},
};

class PageTextsTest : public ::testing::TestWithParam<PageTextRow> {};

TEST_P(PageTextsTest, InEnglishAndInItalian) {
    const PageTextRow& row = GetParam();
    {
        // Each language has its own block, so that the first translator is gone before the next is
        // installed.
        const UsingLanguage language(Language::English);
        // TextsOfPage() is called afresh under each language. The member access in row.text binds
        // tighter than .*, so no parentheses are needed.
        EXPECT_EQ(TextsOfPage().*row.text, row.english);
    }
    {
        const UsingLanguage language(Language::Italian);
        EXPECT_EQ(TextsOfPage().*row.text, row.italian);
    }
}

INSTANTIATE_TEST_SUITE_P(PageTextsTest, PageTextsTest, ::testing::ValuesIn(kPageTexts), RowName{});

}  // namespace
}  // namespace pi::testing
