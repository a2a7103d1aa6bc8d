// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace pi {

// Whether the texts are shown in Italian for a user whose first language is
// `language`, a BCP 47 tag ("it", "it-IT") or a POSIX locale's name
// ("it_CH", "it.UTF-8", "it@euro"): when its first subtag is "it", in any
// case. Any other string, "C" or one no browser would call a tag, is English. Every other
// language keeps the texts in English, the language they are written in.
bool IsItalian(std::string_view language);

}  // namespace pi
