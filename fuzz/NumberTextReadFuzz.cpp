// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to TextToReal and TextToWhole under each format and
// compares the results with glibc's strtod over the same number written in
// ASCII: the same texts accepted, the correctly rounded double bit for bit,
// the same reason for a failure.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "NumberReference.h"

namespace pi::fuzz {
namespace {

// What TextToWhole must give: the real rounded half to even, within -32768..32767.
Conversion<Whole> ExpectedWhole(const Conversion<double>& real) {
    if (!real.ok()) {
        return real.reason();
    }
    const double rounded = std::nearbyint(real.value());  // the default mode, to nearest even
    if (rounded < std::numeric_limits<Whole>::min() ||
        rounded > std::numeric_limits<Whole>::max()) {
        return FailureReason::BeyondWholeRange;
    }
    return static_cast<Whole>(rounded);
}

template <typename T>
bool Same(const Conversion<T>& expected, const Conversion<T>& actual) {
    if (expected.ok() != actual.ok()) {
        return false;
    }
    if (!expected.ok()) {
        return expected.reason() == actual.reason();
    }
    if constexpr (std::is_same_v<T, double>) {
        return testing::Bits(expected.value()) == testing::Bits(actual.value());
    } else {
        return expected.value() == actual.value();
    }
}

void Check(std::string_view text, const NamedFormat& format) {
    const Conversion<double> expectedReal = ExpectedReal(text, format.format);
    const Conversion<double> real = TextToReal(text, format.format);
    if (!Same(expectedReal, real)) {
        Fault("TextToReal gives the wrong result", format, text, Describe(expectedReal),
              Describe(real));
    }
    const Conversion<Whole> expectedWhole = ExpectedWhole(expectedReal);
    const Conversion<Whole> whole = TextToWhole(text, format.format);
    if (!Same(expectedWhole, whole)) {
        Fault("TextToWhole gives the wrong result", format, text, Describe(expectedWhole),
              Describe(whole));
    }
}

}  // namespace
}  // namespace pi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A view of libFuzzer's own buffer, which ends exactly at `size`: a read
    // past the text is an overflow that AddressSanitizer reports.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const pi::fuzz::NamedFormat& format : pi::fuzz::Formats()) {
        pi::fuzz::Check(text, format);
    }
    return 0;
}
