// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "NumberReference.h"

namespace pi::fuzz {
namespace {

void CheckReal(double value, const NamedFormat& format) {
    const std::string text = RealToText(value, format.format);
    if (!std::isfinite(value)) {
        return;  // no command writes a value beyond the range of a real
    }
    const testing::FifteenDigits fifteen = testing::RoundToFifteenDigits(value);
    const std::string expected = testing::FifteenDigitText(fifteen, format.format);
    if (text != expected) {
        Fault("RealToText writes the wrong text", format, Hex(value),
              "\"" + Escaped(expected) + "\"", "\"" + Escaped(text) + "\"");
    }
    const double rounding = fifteen.value;
    const Conversion<double> readBack = TextToReal(text, format.format);
    if (!readBack.ok() || testing::Bits(readBack.value()) != testing::Bits(rounding)) {
        Fault("TextToReal does not read RealToText's text back as the 15-digit rounding", format,
              text, Hex(rounding), Describe(readBack));
    }
    const Conversion<double> independent = ExpectedReal(text, format.format);
    if (!independent.ok() || testing::Bits(independent.value()) != testing::Bits(rounding)) {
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
    const double real = pi::fuzz::DoubleOf(data, size);
    pi::Whole whole = 0;
    std::memcpy(&whole, data, size < sizeof whole ? size : sizeof whole);
    for (const pi::fuzz::NamedFormat& format : pi::fuzz::Formats()) {
        pi::fuzz::CheckReal(real, format);
        pi::fuzz::CheckWhole(whole, format);
    }
    return 0;
}
