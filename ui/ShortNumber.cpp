// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ShortNumber.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "engine/NumberText.h"

namespace pi {

namespace {

// The characters of a UTF-8 text: its bytes that start one.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        count += (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return count;
}

bool Fits(std::string_view text) {
    return CharacterCount(text) <= kShortNumberLength;
}

// A nonzero magnitude as RealToText writes it: its significant digits,
// d0 d1 d2 ..., for d0.d1d2... times ten to the exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The decimal of RealToText's text of a positive value in the format
// {".", "-"}: "12.5", "0.001", "1.5E+20".
Decimal DecimalOf(std::string_view text) {
    int power = 0;
    if (const auto e = text.find('E'); e != std::string_view::npos) {
        power = std::atoi(std::string(text.substr(e + 1)).c_str());
        text = text.substr(0, e);
    }
    const auto point = text.find('.');
    const std::string_view integer = text.substr(0, point);
    std::string all(integer);
    if (point != std::string_view::npos) {
        all += text.substr(point + 1);
    }
    const auto leading = all.find_first_not_of('0');
    Decimal decimal;
    decimal.digits = all.substr(leading);
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    decimal.exponent = static_cast<int>(integer.size()) - 1 - static_cast<int>(leading) + power;
    return decimal;
}

// The first `keep` digits, the rest rounded half up into them; true with
// them where the rounding carried beyond the first, which makes "1" and
// zeros of the digits "99...".
std::pair<std::string, bool> Rounded(const std::string& digits, int keep) {
    if (keep <= 0) {
        const bool up = keep == 0 && digits.front() >= '5';
        return {up ? "1" : "0", up};
    }
    std::string kept = digits.substr(0, static_cast<std::size_t>(keep));
    kept.resize(static_cast<std::size_t>(keep), '0');
    if (static_cast<std::size_t>(keep) < digits.size() &&
        digits[static_cast<std::size_t>(keep)] >= '5') {
        for (auto i = kept.size(); i-- > 0;) {
            if (kept[i] != '9') {
                ++kept[i];
                return {kept, false};
            }
            kept[i] = '0';
        }
        return {"1" + kept, true};
    }
    return {kept, false};
}

// The magnitude rounded to `decimals` decimals, "12.50"; empty where it
// rounds to zero.
std::string FixedText(const Decimal& decimal, int decimals) {
    std::string whole = Rounded(decimal.digits, decimal.exponent + 1 + decimals).first;
    if (whole.find_first_not_of('0') == std::string::npos) {
        return {};
    }
    if (whole.size() < static_cast<std::size_t>(decimals) + 1) {
        whole.insert(0, static_cast<std::size_t>(decimals) + 1 - whole.size(), '0');
    }
    if (decimals > 0) {
        whole.insert(whole.size() - static_cast<std::size_t>(decimals), ".");
    }
    return whole;
}

// The magnitude in exponent form with `decimals` decimals of its first
// digit, as RealToText writes it: "1.2E+07", "5E-05".
std::string ExponentText(const Decimal& decimal, int decimals) {
    auto [digits, carried] = Rounded(decimal.digits, decimals + 1);
    const int exponent = decimal.exponent + (carried ? 1 : 0);
    std::string text(1, digits.front());
    if (decimals > 0) {
        text += '.';
        text += digits.substr(1, static_cast<std::size_t>(decimals));
    }
    const std::string power = std::to_string(std::abs(exponent));
    text += exponent < 0 ? "E-" : "E+";
    text += (power.size() < 2 ? "0" : "") + power;
    return text;
}

// A magnitude's text in the user's format: the user's decimal separator,
// and the minus sign before it for a negative value.
std::string InFormat(double value, std::string_view written, const NumberFormat& format) {
    std::string text = value < 0 ? format.minusSign : std::string();
    for (const char c : written) {
        if (c == '.') {
            text += format.decimalSeparator;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

std::string ShortNumberText(double value, const NumberFormat& format) {
    if (std::string whole = RealToText(value, format); Fits(whole) || !std::isfinite(value)) {
        return whole;
    }
    const Decimal decimal = DecimalOf(RealToText(std::fabs(value), {".", "-"}));
    const int most = static_cast<int>(kShortNumberLength);
    for (int decimals = most; decimals >= 0; --decimals) {
        const std::string fixed = FixedText(decimal, decimals);
        if (fixed.empty()) {
            break;  // fewer decimals round it to zero too
        }
        if (std::string text = InFormat(value, fixed, format); Fits(text)) {
            return text;
        }
    }
    for (int decimals = most; decimals >= 0; --decimals) {
        if (std::string text = InFormat(value, ExponentText(decimal, decimals), format);
            Fits(text)) {
            return text;
        }
    }
    return std::string(kNumberTooLong);
}

}  // namespace pi
