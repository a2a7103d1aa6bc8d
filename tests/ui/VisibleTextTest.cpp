// SPDX-License-Identifier: GPL-3.0-or-later
// The user's text as the program's sentences quote it: what cannot be seen,
// or would turn the sentence around, by its code point, checked for every
// code point against the Unicode Character Database the build reads.

#include "ui/VisibleText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/UiTestSupport.h"

namespace pi::testing {
namespace {

// Both texts are std::string, not const char*, so that a row can hold a NUL: "NUL and tab" passes
// its length, 3, for that reason.
struct ShownRow {
    const char* name;
    std::string typed;
    std::string shown;
};

// A \x escape takes in every hexadecimal digit after it, so "0,\xFF" and "5" must stay separate
// literals. Bytes that form no character are shown one by one, "\xC0\xAF" as "<0xC0><0xAF>", but
// the three bytes of a lone surrogate as one code point.
const ShownRow kShownRows[] = {
    {"right-to-left override",
     "\u202E"
     "abc",
     "<U+202E>abc"},
    {"isolate of its own", "\u2067abc\u2069", "<U+2067>abc<U+2069>"},
    {"zero-width space",
     "1\u200B"
     "2",
     "1<U+200B>2"},
    {"byte order mark",
     "\uFEFF"
     "0,5",
     "<U+FEFF>0,5"},
    {"NUL and tab", std::string("\0\t1", 3), "<U+0000><U+0009>1"},
    {"lone surrogate", "\xED\xA0\x80x", "<U+D800>x"},
    {"Arabic stays as typed", "\u0639\u062F\u062F", "\u0639\u062F\u062F"},
    {"line and paragraph separators",
     "a\u2028"
     "b\u2029",
     "a<U+2028>b<U+2029>"},
    {"delete and a C1 control", "\x7F\u0085", "<U+007F><U+0085>"},
    {"a tag character", "\U000E0041", "<U+E0041>"},
    {"a byte that starts nothing",
     "0,\xFF"
     "5",
     "0,<0xFF>5"},
    {"a continuation byte alone", "\x80", "<0x80>"},
    {"a character cut short", "9\xE2\x88", "9<0xE2><0x88>"},
    {"an overlong encoding", "\xC0\xAF", "<0xC0><0xAF>"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", "<0xF4><0x90><0x80><0x80>"},
    {"accents and signs stay", "\u00E8\u2212\u20AC\U0001F600", "\u00E8\u2212\u20AC\U0001F600"},
};

class ShowsWhatCannotBeSeenByItsCodePoint : public ::testing::TestWithParam<ShownRow> {};

TEST_P(ShowsWhatCannotBeSeenByItsCodePoint, AndTheRestAsTyped) {
    EXPECT_EQ(VisibleText(GetParam().typed), GetParam().shown);
    // U+2068 and U+2069 open and close the isolate. One typed by the user is expected by its code
    // point, so it cannot close the isolate early.
    EXPECT_EQ(IsolatedText(GetParam().typed), "\u2068" + GetParam().shown + "\u2069");
}

INSTANTIATE_TEST_SUITE_P(VisibleTextTest, ShowsWhatCannotBeSeenByItsCodePoint,
                         ::testing::ValuesIn(kShownRows), RowName{});

// The code point in UTF-8, a surrogate in three bytes of its own.
std::string Utf8(char32_t c) {
    // Takes the masked bits of the code point above `shift` and sets the byte's marker bits.
    // U+20AC gives 0xE2 from its top four bits, then 0x82 and 0xAC from six bits each.
    const auto bits = [c](unsigned shift, unsigned mask, unsigned lead) {
        return static_cast<char>(((static_cast<unsigned>(c) >> shift) & mask) | lead);
    };
    if (c < 0x80) {
        // The braces make a string of one character even for U+0000, which a C string would turn
        // into an empty one.
        return {static_cast<char>(c)};
    }
    if (c < 0x800) {
        return {bits(6, 0x1F, 0xC0), bits(0, 0x3F, 0x80)};
    }
    if (c < 0x10000) {
        return {bits(12, 0x0F, 0xE0), bits(6, 0x3F, 0x80), bits(0, 0x3F, 0x80)};
    }
    return {bits(18, 0x07, 0xF0), bits(12, 0x3F, 0x80), bits(6, 0x3F, 0x80), bits(0, 0x3F, 0x80)};
}

// The code points of the general categories Cc, Cf, Cs, Zl and Zp, read
// from UnicodeData.txt: a line "code;name;category;...", or two lines named
// "<..., First>" and "<..., Last>" for a range.
std::set<char32_t> InvisibleCodePoints(const char* path) {
    std::ifstream data(path);
    // A file that does not open fails here, and the function still goes on to return an empty set.
    EXPECT_TRUE(data.is_open()) << path;
    const std::set<std::string> categories = {"Cc", "Cf", "Cs", "Zl", "Zp"};
    std::set<char32_t> invisible;
    char32_t first = 0;
    std::string line;
    while (std::getline(data, line)) {
        std::vector<std::string> fields;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, ';');) {
            fields.push_back(field);
        }
        // The size is tested first, since a blank or short line has no fields[2] to read.
        if (fields.size() < 3 || categories.count(fields[2]) == 0) {
            continue;
        }
        const auto code = static_cast<char32_t>(std::stoul(fields[0], nullptr, 16));
        const std::string& name = fields[1];
        // The first line of a range only stores its start. The next line kept must be its "Last>",
        // which inserts both ends and all between; a single character runs the loop below once.
        if (name.ends_with(", First>")) {
            first = code;
            continue;
        }
        for (char32_t c = name.ends_with(", Last>") ? first : code; c <= code; ++c) {
            invisible.insert(c);
        }
    }
    return invisible;
}

TEST(VisibleTextTest, ShowsByItsCodePointEveryCharacterOfTheUnicodeCategories) {
    // The known members checked next show that the file was read and its ranges were filled in,
    // before the set is relied on for every code point.
    const std::set<char32_t> invisible = InvisibleCodePoints(PI_UNICODE_DATA);
    // The database's controls, format characters, surrogates and separators.
    for (const char32_t c : {U'\u0000', U'\u0085', U'\u00AD', U'\u0890', U'\u2028', U'\u2029',
                             U'\u202E', char32_t{0xD800}, char32_t{0xDFFF}, U'\U000E007F'}) {
        EXPECT_EQ(invisible.count(c), 1U) << std::hex << static_cast<std::uint32_t>(c);
    }
    std::size_t mismatched = 0;
    // Stops after ten mismatches, so that a general failure does not print over a million lines.
    for (char32_t c = 0; c <= 0x10FFFF && mismatched < 10; ++c) {
        const std::string typed = Utf8(c);
        char name[16];
        // At least four digits, more when needed: U+0009 gives "<U+0009>" and U+E0041 "<U+E0041>".
        // The longest, "<U+10FFFF>", takes 11 bytes with its NUL.
        std::snprintf(name, sizeof name, "<U+%04X>", static_cast<std::uint32_t>(c));
        // A code point outside the set, an unassigned one included, must come back unchanged.
        const std::string expected = invisible.count(c) != 0 ? name : typed;
        if (VisibleText(typed) != expected) {
            ADD_FAILURE() << name << " is shown as " << VisibleText(typed);
            ++mismatched;
        }
    }
}

}  // namespace
}  // namespace pi::testing
