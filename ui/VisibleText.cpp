#include "ui/VisibleText.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "ui/Characters.h"

namespace pi {

namespace {

bool InRange(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// Controls, surrogates, separators of lines and paragraphs, and Unicode's
// format characters (general category Cf).
bool IsInvisible(char32_t c) {
    static constexpr std::array<std::array<char32_t, 2>, 22> kRanges = {{
        {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
        {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x08E2, 0x08E2},
        {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},
        {0x2066, 0x206F},   {0xD800, 0xDFFF},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
        {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0001, 0xE007F},
    }};
    for (const auto& range : kRanges) {
        if (InRange(c, range[0], range[1])) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string VisibleText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    char name[16];
    while (!text.empty()) {
        const auto decoded = DecodeAt(text);
        if (!decoded) {
            std::snprintf(name, sizeof name, "<0x%02X>", static_cast<unsigned char>(text[0]));
            shown += name;
            text.remove_prefix(1);
            continue;
        }
        if (IsInvisible(decoded->codePoint)) {
            std::snprintf(name, sizeof name, "<U+%04X>",
                          static_cast<std::uint32_t>(decoded->codePoint));
            shown += name;
        } else {
            shown += text.substr(0, decoded->length);
        }
        text.remove_prefix(decoded->length);
    }
    return shown;
}

std::string IsolatedText(std::string_view text) {
    return "\u2068" + VisibleText(text) + "\u2069";
}

}  // namespace pi
