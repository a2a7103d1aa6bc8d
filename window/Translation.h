// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace pi {

// Installs the program's translation for a locale, replacing the one
// installed before: Italian when the locale's first user-interface language
// is Italian, none for every other, so that the texts stay in English, the
// language they are written in. Failure reports, tooltips and the words of
// the boxes' names follow it; the window's captions and its two messages are
// the same in every language. Needs the application object; the translation
// is embedded in the program. Returns whether a translation is installed.
bool InstallTranslation(const QLocale& locale);

}  // namespace pi
