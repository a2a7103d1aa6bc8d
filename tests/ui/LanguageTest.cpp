// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Language.h"

#include <gtest/gtest.h>

#include <string_view>

namespace pi {
namespace {

// Tags and POSIX names, with a code set or a modifier too, and what a
// browser under the C locale may say.
TEST(LanguageTest, ItalianIsTheLanguageWhoseFirstSubtagIsIt) {
    const struct {
        std::string_view language;
        bool italian;
    } rows[] = {
        {"it", true},          {"it-IT", true},
        {"it-CH", true},       {"it-Latn-IT", true},
        {"IT-it", true},       {"iT", true},
        {"it_IT", true},       {"en", false},
        {"en-IT", false},      {"de-CH", false},
        {"fr-IT", false},      {"its", false},
        {"ita", false},        {"i", false},
        {"t", false},          {"-it", false},
        {"", false},           {"C", false},
        {"it_IT.UTF-8", true}, {"it.UTF-8", true},
        {"it@euro", true},     {"it_CH.UTF-8@euro", true},
        {"C.UTF-8", false},    {"POSIX", false},
        {"x-bogus", false},    {"i.t", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(IsItalian(row.language), row.italian) << '"' << row.language << '"';
    }
}

}  // namespace
}  // namespace pi
