// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ToQString.h"

#include "ui/BoardText.h"

namespace pi {

namespace {

// Whether `text` starts with the three bytes of a lone surrogate.
bool StartsWithSurrogate(std::string_view text) {
    // The second byte decides: after ED, A0 to BF encodes D800 to DFFF, while 80 to 9F belongs to
    // ordinary characters. The size test comes first to keep the indexes in range.
    return text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEDU &&
           (static_cast<unsigned char>(text[1]) & 0xE0U) == 0xA0U &&
           (static_cast<unsigned char>(text[2]) & 0xC0U) == 0x80U;
}

}  // namespace

QString ToQString(std::string_view utf8) {
    // Every encoded surrogate starts with ED, so a text without that byte converts in one call.
    if (utf8.find('\xED') == std::string_view::npos) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    }
    QString text;
    std::size_t plain = 0;  // the start of the bytes not yet converted
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (!StartsWithSurrogate(utf8.substr(i))) {
            continue;
        }
        text += QString::fromUtf8(utf8.data() + plain, static_cast<qsizetype>(i - plain));
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(utf8[at]); };
        // Joins 4, 6 and 6 payload bits: ED A0 80 gives D000 | 0800 | 0 = D800.
        const auto unit = static_cast<char16_t>(
            ((byte(i) & 0x0FU) << 12U) | ((byte(i + 1) & 0x3FU) << 6U) | (byte(i + 2) & 0x3FU));
        text += QChar(unit);
        // Steps to the last of the three bytes; the loop's own increment then passes it.
        i += 2;
        plain = i + 1;
    }
    // The rest after the last surrogate, or the whole text if ED began only ordinary characters.
    text += QString::fromUtf8(utf8.data() + plain, static_cast<qsizetype>(utf8.size() - plain));
    return text;
}

std::string BoardText(const QString& text) {
    const QStringView units(text);
    return BoardText(std::u16string_view(units.utf16(), static_cast<std::size_t>(units.size())));
}

}  // namespace pi
