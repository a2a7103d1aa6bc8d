// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace pi {

// Whether the texts are shown in Italian for a user whose first language is
// `language`, a BCP 47 tag ("it", "it-IT") or a POSIX locale's name
// ("it_CH"): when its first subtag is "it", in any case. Every other
// language keeps the texts in English, the language they are written in.
bool IsItalian(std::string_view language);

}  // namespace pi
