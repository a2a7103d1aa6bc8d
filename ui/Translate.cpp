// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translate.h"

#include <cstddef>

namespace pi {

namespace {

// Keeps one program-wide pointer to the installed translator, null at the start and not owned.
// Translated passes each text through it, and Arg then fills a pattern's markers without reading
// that pointer.
const Translator*& Current() {
    static const Translator* current = nullptr;
    return current;
}

}  // namespace

void SetTranslator(const Translator* translator) {
    Current() = translator;
}

std::string Translated(const char* context, const char* source) {
    const Translator* translator = Current();
    return translator != nullptr ? translator->Translate(context, source) : std::string(source);
}

std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // n is 0 for %1, so with two arguments %3 gives 2 and is copied as written.
            if (n < arguments.size()) {
                out += *(arguments.begin() + n);
                // Skips the digit; the loop's own step skips the '%'.
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace pi
