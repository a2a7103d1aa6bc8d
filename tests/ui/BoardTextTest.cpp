// SPDX-License-Identifier: GPL-3.0-or-later
// A box's UTF-16 text as the board reads it: pairs make one character, a
// lone surrogate keeps its code point in three bytes and takes nothing of
// the units after it, so that the program's sentences quote it as the user
// typed it.

#include "ui/BoardText.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/UiTestSupport.h"
#include "ui/VisibleText.h"

namespace pi::testing {
namespace {

struct BoardTextRow {
    const char* name;
    std::u16string units;
    std::string board;
    std::string shown;  // as VisibleText quotes it
};

const BoardTextRow kBoardTextRows[] = {
    {"ascii", u"0,9", "0,9", "0,9"},
    {"two and three bytes", u"\u00E9\u20AC", "\xC3\xA9\xE2\x82\xAC", "\u00E9\u20AC"},
    {"pair", u"\U0001F600x", "\xF0\x9F\x98\x80x", "\U0001F600x"},
    {"last pair", u"\U0010FFFF", "\xF4\x8F\xBF\xBF", "\U0010FFFF"},
    {"lone high alone", std::u16string{char16_t{0xD800}}, "\xED\xA0\x80", "<U+D800>"},
    {"lone high before a letter", std::u16string{char16_t{0xD800}, u'A'},
     "\xED\xA0\x80"
     "A",
     "<U+D800>A"},
    {"lone low", std::u16string{u'1', char16_t{0xDFFF}, u'2'},
     "1\xED\xBF\xBF"
     "2",
     "1<U+DFFF>2"},
    {"low before high", std::u16string{char16_t{0xDC00}, char16_t{0xD800}},
     "\xED\xB0\x80\xED\xA0\x80", "<U+DC00><U+D800>"},
    {"high, then a pair", std::u16string{char16_t{0xDBFF}, char16_t{0xD83D}, char16_t{0xDE00}},
     "\xED\xAF\xBF\xF0\x9F\x98\x80", "<U+DBFF>\U0001F600"},
    {"nul kept", std::u16string{u'a', char16_t{0}, u'b'}, std::string("a\0b", 3), "a<U+0000>b"},
    {"empty", u"", "", ""},
};

class BoardTextTest : public ::testing::TestWithParam<BoardTextRow> {};

TEST_P(BoardTextTest, KeepsEveryUnitAndShowsALoneSurrogateByItsCodePoint) {
    const BoardTextRow& row = GetParam();
    const std::string board = BoardText(row.units);
    EXPECT_EQ(board, row.board);
    EXPECT_EQ(VisibleText(board), row.shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, BoardTextTest, ::testing::ValuesIn(kBoardTextRows), RowName());

}  // namespace
}  // namespace pi::testing
