// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the suites of ui/ share: the start texts' number format, the two
// languages, rows of a table as GoogleTest parameters named after them, and
// WCAG 2's measures of colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/NumberFormat.h"
#include "ui/Translate.h"
#include "ui/TranslationTable.h"
#include "ui/ValueScale.h"

namespace pi::testing {

// The format of the start texts' numbers, "0,9".
inline const NumberFormat kComma = CommaFormat();

enum class Language { English, Italian };

// Installs the language's translation for the test's length: none for
// English, the texts' own, and for Italian the table written from the .ts
// file, as the page translates.
class UsingLanguage {
  public:
    explicit UsingLanguage(Language language) {
        SetTranslator(language == Language::Italian ? &italian_ : nullptr);
    }
    ~UsingLanguage() { SetTranslator(nullptr); }
    UsingLanguage(const UsingLanguage&) = delete;
    UsingLanguage& operator=(const UsingLanguage&) = delete;

  private:
    TableTranslator italian_{kItalianTable};
};

// A row's name as a GoogleTest name: each run of characters other than
// letters and digits becomes one "_"; "not a number, English" is
// "not_a_number_English".
inline std::string TestNameOf(std::string_view name) {
    std::string out;
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            out += c;
        } else if (!out.empty() && out.back() != '_') {
            out += '_';
        }
    }
    while (!out.empty() && out.back() == '_') {
        out.pop_back();
    }
    return out;
}

// For INSTANTIATE_TEST_SUITE_P: names each test after its row's `name`.
struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return TestNameOf(info.param.name);
    }
};

// WCAG 2's relative luminance of an sRGB colour.
inline double Luminance(Colour colour) {
    const auto linear = [](std::uint8_t channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

// WCAG 2's contrast ratio of two colours, 1 to 21.
inline double Contrast(Colour a, Colour b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace pi::testing
