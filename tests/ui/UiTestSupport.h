#pragma once

// What the suites of ui/ share: the start texts' number format, the two
// languages, and rows of a table as GoogleTest parameters named after them.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include "engine/NumberFormat.h"
#include "ui/Translate.h"
#include "ui/TranslationTable.h"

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

}  // namespace pi::testing
