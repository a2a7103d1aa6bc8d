#pragma once

#include <QString>
#include <string_view>

namespace pi {

// A UTF-8 text of the engine's, such as a caption or a board text, as Qt
// holds it.
inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace pi
