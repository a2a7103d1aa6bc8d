/*
 * Turns a positive finite double into 15 decimal digits and a decimal exponent.
 * RoundToSignificantDigits first tries ByIntegers, which covers the common range with 128-bit
 * integers, and falls back to ByFormatting whenever that returns false. Both round the exact
 * binary value to nearest with ties to even, so the path taken does not alter the result.
 */
#include "engine/SignificantDigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace pi {

namespace {

// Any double, through the standard library's exact formatting.
SignificantDigits ByFormatting(double magnitude) {
    char scientific[40];  // "d.dddddddddddddde[+-]x"
    const char* const end = std::to_chars(std::begin(scientific), std::end(scientific), magnitude,
                                          std::chars_format::scientific, 14)
                                .ptr;
    SignificantDigits result{};
    result.digits[0] = scientific[0];
    std::copy(scientific + 2, scientific + 16, result.digits.begin() + 1);
    // The first digit, the point and 14 more digits fill indexes 0 to 15 and the 'e' is at 16, so
    // the exponent's sign is at 17.
    const char* exponent = scientific + 17;
    // std::from_chars accepts a minus sign but not a plus, so a plus has to be skipped first.
    if (*exponent == '+') {
        ++exponent;
    }
    std::from_chars(exponent, end, result.exponent);
    return result;
}

#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 Uint128;

constexpr std::uint64_t kLowest15Digits = 100'000'000'000'000;    // 10^14
constexpr std::uint64_t kBeyond15Digits = 1'000'000'000'000'000;  // 10^15

// The table ends at 10^22, which is below 2^74: times a mantissa below 2^53 it stays under 2^127,
// so the product cannot overflow.
constexpr auto kPowersOfTen = [] {
    std::array<Uint128, 23> powers{};
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k) {
        powers[k] = powers[k - 1] * 10;
    }
    return powers;
}();

// The common case, 1e-8 <= magnitude < 1e15, in exact integer arithmetic:
// magnitude = m * 2^-s, so magnitude * 10^k = (m * 10^k) / 2^s, which fits in
// 128 bits for k <= 22. Returns false outside that range.
bool ByIntegers(double magnitude, SignificantDigits& result) {
    if (!(magnitude >= 1e-8 && magnitude < 1e15)) {
        return false;
    }
    // magnitude = mantissa * 2^-shift, read off the bits of a normal double.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - static_cast<int>(bits >> 52);
    const int binaryExponent =
        53 - shift;  // magnitude lies in [2^(binaryExponent - 1), 2^binaryExponent)
    if (shift < 1 || shift > 120) {
        return false;
    }

    // floor(log10(2^(binaryExponent - 1))): the decimal exponent or one below it.
    int exponent = ((binaryExponent - 1) * 78913) >> 18;
    Uint128 scaled = 0;
    Uint128 quotient = 0;
    // The estimate can be one too low. For 10, which lies in [8, 16), it is 0: k = 14 gives a
    // quotient of 10^15, one digit too many, so the exponent becomes 1 and k = 13 gives 10^14.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = 14 - exponent;
        if (k < 0 || k > 22) {
            return false;
        }
        scaled = static_cast<Uint128>(mantissa) * kPowersOfTen[static_cast<std::size_t>(k)];
        quotient = scaled >> shift;
        if (quotient < kLowest15Digits) {
            --exponent;
        } else if (quotient >= kBeyond15Digits) {
            ++exponent;
        } else {
            break;
        }
    }
    if (quotient < kLowest15Digits || quotient >= kBeyond15Digits) {
        return false;
    }

    const Uint128 remainder = scaled & ((static_cast<Uint128>(1) << shift) - 1);
    const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
    // An exact half rounds up only when the quotient is odd, which leaves an even last digit.
    if (remainder > half || (remainder == half && (quotient & 1) != 0)) {
        ++quotient;
    }
    // Rounding up can carry into a sixteenth digit: the largest double below 10 gives
    // 999999999999999, rounds to 10^15, and must become 100000000000000 with exponent 1.
    if (quotient == kBeyond15Digits) {
        quotient = kLowest15Digits;
        ++exponent;
    }

    auto digits = static_cast<std::uint64_t>(quotient);
    for (auto digit = result.digits.rbegin(); digit != result.digits.rend(); ++digit) {
        *digit = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    result.exponent = exponent;
    return true;
}
#else
bool ByIntegers(double, SignificantDigits&) {
    return false;
}
#endif

}  // namespace

SignificantDigits RoundToSignificantDigits(double magnitude) {
    SignificantDigits result{};
    if (ByIntegers(magnitude, result)) {
        return result;
    }
    return ByFormatting(magnitude);
}

}  // namespace pi
