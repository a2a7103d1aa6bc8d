#pragma once

#include <QString>
#include <string>

namespace pi {

// A box's text as the engine reads it: UTF-8, where a lone surrogate, which
// the user can paste but UTF-8 cannot hold, keeps its code point in three
// bytes of its own instead of turning into "?", so that a report can name it.
std::string BoardText(const QString& text);

}  // namespace pi
