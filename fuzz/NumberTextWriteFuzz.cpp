// Feeds arbitrary doubles (the first 8 bytes of the input, little-endian) to
// RealToText under each format and checks the text it writes: the 15-digit
// rounding that printf's %.14e gives, written in the plain form while its
// decimal exponent lies in -4..14 and in the exponent form outside it, and
// read back by TextToReal as that rounding, bit for bit. The first 2 bytes
// also make a whole number, whose WholeToText text must read back the same.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzSupport.h"

namespace pi::fuzz {
namespace {

struct Rounding {
    std::string digits;  // 1..15 significant digits, no trailing zero
    int exponent = 0;    // of the first digit
    double value = 0.0;  // the rounding as a double, with the value's sign
};

// The 15-digit rounding of a finite, non-zero value, as printf rounds it; one
// that would exceed the largest double becomes 1.79769313486231E+308.
Rounding FifteenDigits(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(value));  // d.ddddddddddddddde+XX
    Rounding rounding;
    rounding.digits = std::string(1, text[0]) + std::string(text + 2, 14);
    rounding.exponent = std::atoi(text + 17);
    rounding.value = ReadAscii(text);
    if (std::isinf(rounding.value)) {
        rounding.digits = "179769313486231";
        rounding.exponent = 308;
        rounding.value = ReadAscii("1.79769313486231e308");
    }
    while (rounding.digits.back() == '0') {
        rounding.digits.pop_back();
    }
    rounding.value = std::copysign(rounding.value, value);
    return rounding;
}

std::string ExpectedText(double value, const NumberFormat& format) {
    if (value == 0.0) {
        return "0";  // negative zero included
    }
    const Rounding rounding = FifteenDigits(value);
    const std::string& digits = rounding.digits;
    const int exponent = rounding.exponent;
    std::string text = value < 0 ? format.minusSign : "";
    if (exponent >= 0 && exponent <= 14) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            text += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            text += digits.substr(0, integerDigits) + format.decimalSeparator +
                    digits.substr(integerDigits);
        }
    } else if (exponent < 0 && exponent >= -4) {
        text += "0" + format.decimalSeparator +
                std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        text += digits.substr(0, 1);
        if (digits.size() > 1) {
            text += format.decimalSeparator + digits.substr(1);
        }
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        text += exponentText;
    }
    return text;
}

std::string Hex(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
    return text;
}

void CheckReal(double value, const NamedFormat& format) {
    const std::string text = RealToText(value, format.format);
    if (!std::isfinite(value)) {
        return;  // no command writes a value beyond the range of a real
    }
    const std::string expected = ExpectedText(value, format.format);
    if (text != expected) {
        Fault("RealToText writes the wrong text", format, Hex(value),
              "\"" + Escaped(expected) + "\"", "\"" + Escaped(text) + "\"");
    }
    const double rounding = value == 0.0 ? 0.0 : FifteenDigits(value).value;
    const Conversion<double> readBack = TextToReal(text, format.format);
    if (!readBack.ok() || !SameBits(readBack.value(), rounding)) {
        Fault("TextToReal does not read RealToText's text back as the 15-digit rounding", format,
              text, Hex(rounding), Describe(readBack));
    }
    const Conversion<double> independent = ExpectedReal(text, format.format);
    if (!independent.ok() || !SameBits(independent.value(), rounding)) {
        Fault("RealToText's text is not a number that reads as the 15-digit rounding", format, text,
              Hex(rounding), Describe(independent));
    }
}

void CheckWhole(Whole value, const NamedFormat& format) {
    const std::string text = WholeToText(value, format.format);
    const Conversion<Whole> readBack = TextToWhole(text, format.format);
    if (!readBack.ok() || readBack.value() != value) {
        Fault("TextToWhole does not read WholeToText's text back", format, text,
              std::to_string(value), Describe(readBack));
    }
}

}  // namespace
}  // namespace pi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<unsigned char, 8> bytes{};
    std::memcpy(bytes.data(), data, size < bytes.size() ? size : bytes.size());
    double real = 0.0;
    std::memcpy(&real, bytes.data(), sizeof real);
    pi::Whole whole = 0;
    std::memcpy(&whole, bytes.data(), sizeof whole);
    for (const pi::fuzz::NamedFormat& format : pi::fuzz::Formats()) {
        pi::fuzz::CheckReal(real, format);
        pi::fuzz::CheckWhole(whole, format);
    }
    return 0;
}
