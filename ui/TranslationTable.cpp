// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TranslationTable.h"

namespace pi {

// Searches the table from its start, comparing characters rather than pointers, so the first of
// duplicate entries wins.
std::string TableTranslator::Translate(const char* context, const char* source) const {
    for (const TranslationEntry& entry : table_) {
        if (entry.source == source && entry.context == context) {
            return std::string(entry.translation);
        }
    }
    return source;
}

}  // namespace pi
