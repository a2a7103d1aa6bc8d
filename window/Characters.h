#pragma once

#include <QString>

namespace pi {

// A text's characters as the user counts them: a surrogate pair is one
// character and is never split; any other UTF-16 unit is one.

// How many characters the text holds.
qsizetype CharacterCount(const QString& text);

// The text's first `count` characters, or the whole of a shorter text.
QString FirstCharacters(const QString& text, qsizetype count);

}  // namespace pi
