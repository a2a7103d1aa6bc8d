// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Language.h"

#include <gtest/gtest.h>

#include <string_view>

namespace pi {
namespace {

TEST(LanguageTest, ItalianIsTheLanguageWhoseFirstSubtagIsIt) {
    const struct {
        std::string_view language;
        bool italian;
    } rows[] = {
        {"it", true},     {"it-IT", true}, {"it-CH", true}, {"it-Latn-IT", true}, {"IT-it", true},
        {"iT", true},     {"it_IT", true}, {"en", false},   {"en-IT", false},     {"de-CH", false},
        {"fr-IT", false}, {"its", false},  {"ita", false},  {"i", false},         {"t", false},
        {"-it", false},   {"", false},     {"C", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(IsItalian(row.language), row.italian) << '"' << row.language << '"';
    }
}

}  // namespace
}  // namespace pi
