// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace pi {

// The two conversions between the engine's texts, UTF-8, and Qt's. A lone
// surrogate, which the user can paste but UTF-8 cannot hold, keeps its code
// point in three bytes of its own instead of turning into "?", so that a
// report can name it; each conversion undoes the other.

// A UTF-8 text of the engine's, such as a caption or a board text, as Qt
// holds it.
QString ToQString(std::string_view utf8);

// A box's text as the engine reads it.
std::string BoardText(const QString& text);

}  // namespace pi
