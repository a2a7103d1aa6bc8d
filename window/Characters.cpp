/*
 * Both functions walk the UTF-16 units and skip the second half of each surrogate pair, so they
 * agree on what one character is.
 */
#include "window/Characters.h"

namespace pi {

namespace {

bool IsTrailingSurrogateAt(const QString& text, qsizetype i) {
    return i > 0 && text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate();
}

}  // namespace

qsizetype CharacterCount(const QString& text) {
    qsizetype characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsTrailingSurrogateAt(text, i)) {
            ++characters;
        }
    }
    return characters;
}

QString FirstCharacters(const QString& text, qsizetype count) {
    qsizetype characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsTrailingSurrogateAt(text, i)) {
            continue;
        }
        // Checked before counting, at the start of the next character, so a pair that ends the
        // result is kept whole.
        if (characters == count) {
            return text.left(i);
        }
        ++characters;
    }
    return text;
}

}  // namespace pi
