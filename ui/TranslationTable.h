// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/Translate.h"

namespace pi {

// One text of a translation: its context, its English source and what it
// becomes. UTF-8.
struct TranslationEntry {
    std::string_view context;
    std::string_view source;
    std::string_view translation;
};

// Translates by a table, as the build writes it from a .ts file
// (pi_add_italian_table in ui/CMakeLists.txt): for a front-end without
// Qt's translator.
class TableTranslator final : public Translator {
  public:
    explicit TableTranslator(std::span<const TranslationEntry> table) : table_(table) {}

    std::string Translate(const char* context, const char* source) const override;

  private:
    std::span<const TranslationEntry> table_;
};

// The Italian translation of ui/translations/, in the targets that
// pi_add_italian_table (ui/CMakeLists.txt) gives it to.
extern const std::span<const TranslationEntry> kItalianTable;

}  // namespace pi
