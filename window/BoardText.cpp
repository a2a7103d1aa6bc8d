/*
 * Walks the UTF-16 units of a text, joins each surrogate pair into one code point and encodes
 * every code point by hand, so that a lone surrogate passes through: 0xD800 becomes ED A0 80.
 */
#include "window/BoardText.h"

namespace pi {

namespace {

// The lead byte tells the length and each later byte carries six bits: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    const auto put = [&](unsigned value) { out.push_back(static_cast<char>(value)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0U | (c >> 6U));
        put(0x80U | (c & 0x3FU));
    } else if (c < 0x10000) {
        put(0xE0U | (c >> 12U));
        put(0x80U | ((c >> 6U) & 0x3FU));
        put(0x80U | (c & 0x3FU));
    } else {
        put(0xF0U | (c >> 18U));
        put(0x80U | ((c >> 12U) & 0x3FU));
        put(0x80U | ((c >> 6U) & 0x3FU));
        put(0x80U | (c & 0x3FU));
    }
}

}  // namespace

std::string BoardText(const QString& text) {
    std::string out;
    // A lower bound, exact for ASCII; other characters take more bytes than units.
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            AppendUtf8(out, QChar::surrogateToUcs4(unit, text.at(i + 1).unicode()));
            // The low surrogate is already encoded with its pair.
            ++i;
        } else {
            AppendUtf8(out, unit);  // a lone surrogate keeps its code point
        }
    }
    return out;
}

}  // namespace pi
