// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "NumberReference.h"

namespace pi::testing {
namespace {

// ---------------------------------------------------------------- TextToReal

// TextToReal reads the text, under the format, as exactly `expected`, the
// sign of a zero included. A long text is traced by its start.
void ExpectReading(const std::string& text, const NumberFormat& format, double expected) {
    SCOPED_TRACE(text.substr(0, 30));
    const Conversion<double> result = TextToReal(text, format);
    // ASSERT_TRUE returns from this helper alone, before value() is used on a failed conversion;
    // the caller's loop goes on with its next case.
    ASSERT_TRUE(result.ok());
    // Comparing bit patterns tells -0.0 from 0.0, which == treats as equal, and allows no
    // tolerance in the last digit.
    EXPECT_EQ(Bits(result.value()), Bits(expected)) << result.value();
}

struct ReadCase {
    const char* text;
    const NumberFormat* format;
    double expected;
};

TEST(TextToReal, ReadsNumbersOfEveryAcceptedForm) {
    // Both ',' and '.' serve as the decimal separator under each format here, and kUnicode accepts
    // its own separator and minus sign in addition to the plain ones. Spaces and tabs around the
    // number are dropped, and digits may be missing on one side of the separator, as in ",5" and
    // "5,".
    const ReadCase cases[] = {
        {"0,9", &kComma, 0.9},
        {"-1,0", &kComma, -1.0},
        {"0", &kComma, 0.0},
        {" 0,5 ", &kComma, 0.5},
        {"\t 0,5\t", &kComma, 0.5},
        {"+3", &kComma, 3.0},
        {"-0,25", &kComma, -0.25},
        {"1,5E+20", &kComma, 1.5e20},
        {"1,5e20", &kComma, 1.5e20},
        {"1E-05", &kComma, 1e-5},
        {"2,5e-3", &kComma, 2.5e-3},
        {",5", &kComma, 0.5},
        {"5,", &kComma, 5.0},
        {"1.5", &kComma, 1.5},
        {"1,5", &kDot, 1.5},
        {"1.5", &kDot, 1.5},
        {"-.5", &kDot, -0.5},
        {"00012,500", &kComma, 12.5},
        {"1e0005", &kComma, 1e5},
        {"0,000000000000000000001e21", &kComma, 1.0},
        {"123456789012345678901234567890", &kComma, 123456789012345678901234567890.0},
        {"0,333333333333333", &kComma, 0.333333333333333},
        {"-2,71", &kComma, -2.71},
        {"1,79769313486231E+308", &kComma, 1.79769313486231e308},
        // The format's own separator and minus sign, in the mantissa and the exponent.
        {"1\u066B5", &kUnicode, 1.5},
        {"\u22122\u066B5", &kUnicode, -2.5},
        {"\u22121E\u221205", &kUnicode, -1e-5},
        {"-1,5", &kUnicode, -1.5},
        {"1.5E-3", &kUnicode, 1.5e-3},
        {"1E-3", &kUnicode, 1e-3},
    };
    for (const ReadCase& c : cases) {
        ExpectReading(c.text, *c.format, c.expected);
    }
}

// Up to 15 digits and a power of ten up to 10^22 are both exact doubles, so
// one division or multiplication gives the nearest double, provided it is
// rounded once. With 80-bit intermediate results (the x87 unit of 32-bit
// x86) each of these came out one unit off.
TEST(TextToReal, RoundsTheQuotientOrProductOfExactPartsOnce) {
    // The digits are taken as one whole number and scaled once: "0,8671431" is 8671431 / 10^7 and
    // "6,529E-05" is 6529 / 10^8. In the last case five decimals reduce the exponent 24 to 19, so
    // 144928738566061 is multiplied by 10^19.
    const ReadCase cases[] = {
        {"0,8671431", &kComma, 0.8671431},
        {",4251249", &kComma, 0.4251249},
        {"0,002877", &kComma, 0.002877},
        {"0,023016", &kComma, 0.023016},
        {"6,529E-05", &kComma, 6.529e-05},
        {"9,82e-6", &kComma, 9.82e-6},
        {"9570708863184E+14", &kComma, 9570708863184e14},
        {"739552753E22", &kComma, 739552753e22},
        {"\u22121449287385,66061E+24", &kUnicode, -1449287385.66061e24},
    };
    for (const ReadCase& c : cases) {
        ExpectReading(c.text, *c.format, c.expected);
    }
}

struct FailCase {
    // A std::string rather than a pointer, because some texts are put together from long runs of
    // digits.
    std::string text;
    const NumberFormat* format;
    FailureReason reason;
};

TEST(TextToReal, FailsOnTextsThatAreNoNumberOrBeyondTheRange) {
    // One separator at most is allowed, so "1.2,3" fails although both signs are accepted singly.
    // Line breaks and the no-break space are not trimmed as space and tab are, and there is no
    // digit grouping. An exponent of forty nines exceeds 64-bit integers and must still be
    // reported as beyond the range, not wrap round to a small number. The range is judged on the
    // whole value: "0,1e310" is 1E+309 and fails.
    const FailCase cases[] = {
        {"", &kComma, FailureReason::NotANumber},
        {" ", &kComma, FailureReason::NotANumber},
        {"\t \t", &kComma, FailureReason::NotANumber},
        {"abc", &kComma, FailureReason::NotANumber},
        {"OSTACOLO", &kComma, FailureReason::NotANumber},
        {"TERMINALE", &kComma, FailureReason::NotANumber},
        {",", &kComma, FailureReason::NotANumber},
        {"-", &kComma, FailureReason::NotANumber},
        {"+", &kComma, FailureReason::NotANumber},
        {"E5", &kComma, FailureReason::NotANumber},
        {",E5", &kComma, FailureReason::NotANumber},
        {"1,2,3", &kComma, FailureReason::NotANumber},
        {"1.2,3", &kComma, FailureReason::NotANumber},
        {"1 2", &kComma, FailureReason::NotANumber},
        {"- 1", &kComma, FailureReason::NotANumber},
        {"--1", &kComma, FailureReason::NotANumber},
        {"+-1", &kComma, FailureReason::NotANumber},
        {"1-", &kComma, FailureReason::NotANumber},
        {"1e", &kComma, FailureReason::NotANumber},
        {"1e+", &kComma, FailureReason::NotANumber},
        {"1e--5", &kComma, FailureReason::NotANumber},
        {"1e5,5", &kComma, FailureReason::NotANumber},
        {"1 e5", &kComma, FailureReason::NotANumber},
        {"1,5 E3", &kComma, FailureReason::NotANumber},
        {"1d5", &kComma, FailureReason::NotANumber},
        {"0x1A", &kComma, FailureReason::NotANumber},
        {"inf", &kComma, FailureReason::NotANumber},
        {"Infinity", &kComma, FailureReason::NotANumber},
        {"nan", &kComma, FailureReason::NotANumber},
        {"1'000", &kComma, FailureReason::NotANumber},
        {"1 000", &kComma, FailureReason::NotANumber},
        {"\n1", &kComma, FailureReason::NotANumber},
        {"1\n", &kComma, FailureReason::NotANumber},
        {"1\u00A0", &kComma, FailureReason::NotANumber},
        {"\u0661", &kComma, FailureReason::NotANumber},  // an Arabic-Indic digit
        {"\u22121", &kComma, FailureReason::NotANumber},
        {"1\u066B5", &kComma, FailureReason::NotANumber},
        {"1\u066B5", &kDot, FailureReason::NotANumber},
        {"1E+400", &kComma, FailureReason::BeyondRealRange},
        {"-1E+400", &kComma, FailureReason::BeyondRealRange},
        {"1e999999999999", &kComma, FailureReason::BeyondRealRange},
        {"1E+" + std::string(40, '9'), &kComma, FailureReason::BeyondRealRange},
        {"0,001E" + std::string(25, '7'), &kComma, FailureReason::BeyondRealRange},
        {"1" + std::string(400, '0'), &kComma, FailureReason::BeyondRealRange},
        {"0,1e310", &kComma, FailureReason::BeyondRealRange},
        {"\u22121E+309", &kUnicode, FailureReason::BeyondRealRange},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Conversion<double> result = TextToReal(c.text, *c.format);
        // The streamed value() is evaluated only when the assertion fails, which is when the
        // result does hold a value.
        ASSERT_FALSE(result.ok()) << result.value();
        EXPECT_EQ(result.reason(), c.reason);
    }
}

// The largest double is odd, so the point halfway to 2^1024 rounds up and
// fails, while anything below it reads as the largest double.
TEST(TextToReal, RoundsAtTheTopOfTheRange) {
    // This is 2^1024 - 2^970, the midpoint between the largest double, 2^1024 - 2^971, and 2^1024.
    const std::string halfway =
        "1797693134862315807937289714053034150799341327100378269361737789804449682927647509466490"
        "1797758720709633028641669288791094655554785194040263065748867150582068190890200070838367"
        "6273854845817711531764475730270069855571366959622842914819860834936475292719074168444365"
        "510704342711559699508093042880177904174497792";
    // Guards the literal, which is split over several lines, against a lost or doubled digit.
    ASSERT_EQ(halfway.size(), 309u);
    std::string belowHalfway = halfway;
    // The last digit is 2, so this gives the whole number one below the midpoint.
    belowHalfway.back() = '1';

    // Adding nines behind the separator keeps belowHalfway under the midpoint, and a 1 in the 24th
    // decimal lifts halfway over it. A reader that drops late digits could not tell these cases
    // apart. "1,7976931348623158E+308" exceeds the largest double but not the midpoint, so it
    // still reads.
    const struct {
        std::string text;
        bool ok;
    } cases[] = {
        {"1,7976931348623157E+308", true},
        {"1,7976931348623158E+308", true},
        {belowHalfway, true},
        {belowHalfway + ",999999999999999999999999", true},
        {halfway, false},
        {halfway + ",000000000000000000000001", false},
        {"1,797693134862316E+308", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 30));
        const Conversion<double> result = TextToReal(c.text, kComma);
        ASSERT_EQ(result.ok(), c.ok);
        if (c.ok) {
            EXPECT_EQ(Bits(result.value()), Bits(DBL_MAX));
        } else {
            EXPECT_EQ(result.reason(), FailureReason::BeyondRealRange);
        }
    }
}

// Subnormals are read exactly; anything nearer to 0 than to the smallest
// subnormal becomes 0 of the number's sign and does not fail. Exactly halfway
// goes to the even 0.
TEST(TextToReal, RoundsAtTheBottomOfTheRange) {
    const double smallest = std::numeric_limits<double>::denorm_min();
    // The exact decimal form of 2^-1075, half the smallest subnormal 2^-1074.
    const std::string half =
        "2,47032822920623272088284396434110686182529901307162382212792841250337753635104375932649"
        "9181808179961898982823477228588654633283551779698981993873980053909390631503565951557022"
        "6392290858392449105184435931802849936536152500319370457678249219365623669863658480757001"
        "5857692699037063119282795585513329278343384093519780155312465972635795746227664652728272"
        "2005637400648549997709659947045402082816622623785739345073633900796776193057750674017632"
        "4673600968951340535537458516661134223766678604162159680461914467291840300530057530849048"
        "7653917113865916462395249126236538818796362393732804238910186723484976682350898633885879"
        "2562830275599565752445550725518931369083625477918694866799496832404970582102851318545139"
        "6213837722826145437693412532098591327667236328125"
        "E-324";
    // "E-324" has five characters, so inserting at size() - 5 puts "0001" behind the last digit of
    // half. That makes it barely larger than the midpoint, and it must round up to the smallest
    // subnormal instead of down to 0. The exponent -9223372036854775809 is one below the 64-bit
    // minimum, so it too has to be handled without wrapping.
    const struct {
        std::string text;
        double expected;
    } cases[] = {
        {"4,9406564584124654E-324", smallest},
        {"5E-324", smallest},
        {"2,4703282292062328E-324", smallest},
        {"2,4703282292062327E-324", 0.0},
        {half, 0.0},
        {std::string(half).insert(half.size() - 5, "0001"), smallest},
        {"1E-320", 1e-320},
        {"2,2250738585072014E-308", DBL_MIN},
        {"2,2250738585072011E-308", 2.2250738585072011e-308},
        {"1E-400", 0.0},
        {"-1E-400", -0.0},
        {"0," + std::string(400, '0') + "1", 0.0},
        {"1e-99999999999", 0.0},
        {"1e-9223372036854775809", 0.0},
        {"1E-" + std::string(40, '9'), 0.0},
        {"12345E-" + std::string(25, '7'), 0.0},
    };
    for (const auto& c : cases) {
        ExpectReading(c.text, kComma, c.expected);
    }
}

// Every digit counts, however far from the first one, and neither a long
// text nor a huge exponent breaks the reading.
TEST(TextToReal, ReadsHugeDigitCountsAndExponents) {
    const std::string million(1'000'000, '0');
    // From 2^53 to 2^54 doubles are 2 apart. 9007199254740993 is a tie and goes to ...992, but a 1
    // after 800 zeros breaks the tie and gives ...994. Long digit runs and exponents must cancel:
    // a 1 with a million zeros times 10^-1000000 is 1, and 15 ending at decimal 1000002 times
    // 10^1000001 is 1.5. The length cases count the whole text: "1,5" with 61 zeros has 64
    // characters, with 62 it has 65.
    const struct {
        std::string text;
        double expected;
    } cases[] = {
        {"9007199254740993", 9007199254740992.0},  // a tie: to the even neighbour
        {"9007199254740995", 9007199254740996.0},
        {"9007199254740993," + std::string(800, '0') + "1", 9007199254740994.0},
        {"9007199254740992," + std::string(800, '9'), 9007199254740992.0},
        {"0e999999", 0.0},
        {"0E" + std::string(40, '9'), 0.0},
        {"0,000e-999999999999", 0.0},
        {"-0", -0.0},
        {million + "1", 1.0},
        {"1" + million + "E-1000000", 1.0},
        {"0," + million + "15E1000001", 1.5},
        {"1," + million + "1", 1.0},
        // Either side of 64 characters, where the reading leaves the stack.
        {"1,5" + std::string(61, '0'), 1.5},
        {"1,5" + std::string(62, '0'), 1.5},
        {"-1,5" + std::string(57, '0') + "E-1", -0.15},
        {"-1,5" + std::string(58, '0') + "E-1", -0.15},
        {"1" + std::string(308, '0'), 1e308},
        {"0," + std::string(330, '0') + "1E330", 0.1},
    };
    for (const auto& c : cases) {
        ExpectReading(c.text, kComma, c.expected);
    }
}

// Texts of every shape against the C library's correctly rounded reading.
TEST(TextToReal, GivesTheNearestDoubleForAnyDecimalText) {
    // The seed is fixed, so a given build draws the same texts on each run and a failure can be
    // repeated.
    std::mt19937_64 random(20240611);
    for (int round = 0; round < 40000; ++round) {
        // The same number is built twice in step: text with a comma for TextToReal, ascii with a
        // point for the library. An addition to one has to be made to the other.
        std::string text;
        std::string ascii;
        const bool negative = random() % 2 == 0;
        if (negative) {
            text += "-";
            ascii += "-";
        }
        const auto leadingZeros = static_cast<int>(random() % 4 == 0 ? random() % 30 : 0);
        text.append(static_cast<std::size_t>(leadingZeros), '0');
        ascii.append(static_cast<std::size_t>(leadingZeros), '0');
        // Usually up to 17 digits, and in about a quarter of the rounds up to 60, well beyond what
        // a double can hold, so that rounding has to take the later digits into account.
        const auto digits = 1 + static_cast<int>(random() % (random() % 4 == 0 ? 60 : 17));
        // Ranges from -1 to digits. For three digits, 0 to 2 put the separator before that digit,
        // 0 giving a form like ",123", while -1 and 3 are not met in the loop and leave a whole
        // number.
        const auto pointAt =
            static_cast<int>(random() % static_cast<std::uint64_t>(digits + 2)) - 1;
        for (int k = 0; k < digits; ++k) {
            if (k == pointAt) {
                text += ',';
                ascii += '.';
            }
            const char digit = static_cast<char>('0' + random() % 10);
            text += digit;
            ascii += digit;
        }
        if (random() % 3 != 0) {
            // The exponent runs from -25 to 24, or in about a quarter of the cases from -350 to
            // 349, which passes both ends of the double range.
            const std::uint64_t span = random() % 4 == 0 ? 700 : 50;
            const long exponent = static_cast<long>(random() % span) - static_cast<long>(span / 2);
            text += "E" + std::to_string(exponent);
            ascii += "e" + std::to_string(exponent);
        }
        SCOPED_TRACE(text);
        const double expected = LibraryReading(ascii);
        const Conversion<double> result = TextToReal(text, kComma);
        // The library signals overflow by an infinity where TextToReal reports a failure. A value
        // too small is no failure in either and is compared by its bits, the sign of zero
        // included.
        if (std::isinf(expected)) {
            ASSERT_FALSE(result.ok());
            EXPECT_EQ(result.reason(), FailureReason::BeyondRealRange);
        } else {
            ASSERT_TRUE(result.ok());
            ASSERT_EQ(Bits(result.value()), Bits(expected)) << result.value() << " " << expected;
        }
    }
}

// --------------------------------------------------------------- TextToWhole

TEST(TextToWhole, RoundsHalvesToEvenWithinSixteenBits) {
    // The text is read as a double, rounded with halves to even, and checked against the range
    // after that: "32767,4" becomes 32767 and "-32768,5" the even -32768, so both fit.
    // "0,49999999999999994" is the largest double below one half. Adding 0.5 and cutting off the
    // fraction would give 1 for it, because the sum itself rounds up to 1.
    const struct {
        const char* text;
        Whole expected;
    } cases[] = {
        {"-1,0", -1},
        {"0", 0},
        {"2,5", 2},
        {"3,5", 4},
        {"-1,5", -2},
        {"-2,5", -2},
        {"0,5", 0},
        {"-0,5", 0},
        {"1,5", 2},
        {"2,6", 3},
        {"-0,4", 0},
        {"-0,6", -1},
        {"0,49999999999999994", 0},
        {"-0,49999999999999994", 0},
        {"0,50000000000000011", 1},
        {"2,50000000000000001", 2},  // read as the double 2.5 first
        {"32767", 32767},
        {"32767,4", 32767},
        {"-32768", -32768},
        {"-32768,5", -32768},
        {"1E-400", 0},
        {"1,5E+3", 1500},
        {" 7 ", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Conversion<Whole> result = TextToWhole(c.text, kComma);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value(), c.expected);
    }
    const Conversion<Whole> unicode = TextToWhole("\u22123\u066B5", kUnicode);
    ASSERT_TRUE(unicode.ok());
    EXPECT_EQ(unicode.value(), -4);
}

TEST(TextToWhole, FailsOutsideSixteenBitsOrWhereTheRealFails) {
    // The ends are not symmetric: "32767,5" goes to the even 32768 and fails, whereas -32768,5
    // still fits and it takes "-32768,6" to reach -32769. "-1E+300" is a valid double and fails as
    // a whole number, while "1E+400" already fails as a real and keeps that reason.
    const struct {
        const char* text;
        FailureReason reason;
    } cases[] = {
        {"32768", FailureReason::BeyondWholeRange},
        {"32767,5", FailureReason::BeyondWholeRange},
        {"-32768,6", FailureReason::BeyondWholeRange},
        {"-32769", FailureReason::BeyondWholeRange},
        {"1E+5", FailureReason::BeyondWholeRange},
        {"-1E+300", FailureReason::BeyondWholeRange},
        {"1E+400", FailureReason::BeyondRealRange},
        {"", FailureReason::NotANumber},
        {"abc", FailureReason::NotANumber},
        {"-1,0 punti", FailureReason::NotANumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Conversion<Whole> result = TextToWhole(c.text, kComma);
        ASSERT_FALSE(result.ok()) << result.value();
        EXPECT_EQ(result.reason(), c.reason);
    }
}

// ---------------------------------------------------------------- RealToText

struct WriteCase {
    double value;
    // The text expected under kComma; the test derives the other formats' texts from it with
    // Respell.
    const char* comma;
};

TEST(RealToText, WritesFifteenSignificantDigitsInPlainOrExponentForm) {
    // Plain form covers decimal exponents from -4 to 14, taken after rounding:
    // 9.999999999999999e-5 rounds to 0.0001 and is written plain, while 999999999999999.5 rounds
    // up to "1E+15". Trailing zeros are dropped, and the exponent has a sign and at least two
    // digits. At fifteen digits DBL_MAX would round to 1,79769313486232E+308, which TextToReal
    // rejects as too large, so the last digit is kept at 1.
    const WriteCase cases[] = {
        {-1.0, "-1"},
        {0.9, "0,9"},
        {0.0, "0"},
        {-0.0, "0"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {0.1 + 0.2, "0,3"},
        {0.5, "0,5"},
        {-2.5, "-2,5"},
        {100.0, "100"},
        {1234.5, "1234,5"},
        {0.9999999999999999, "1"},
        {12345678901234.56, "12345678901234,6"},
        // The form follows the decimal exponent of the rounded value.
        {0.0001, "0,0001"},
        {0.00012345, "0,00012345"},
        {9.999999999999999e-5, "0,0001"},
        {9.9999999999999e-5, "9,9999999999999E-05"},
        {1e-5, "1E-05"},
        {1.5e-7, "1,5E-07"},
        {1e14, "100000000000000"},
        {123456789012345.0, "123456789012345"},
        {99999999999999.98, "100000000000000"},
        {1e15, "1E+15"},
        {1.5e20, "1,5E+20"},
        {-1.5e20, "-1,5E+20"},
        {1e100, "1E+100"},
        {1e-100, "1E-100"},
        {-1e-300, "-1E-300"},
        // Exact ties at the fifteenth digit go to the even digit.
        {999999999999999.5, "1E+15"},
        {999999999999998.5, "999999999999998"},
        {123456789012345.5, "123456789012346"},
        {123456789012344.5, "123456789012344"},
        {1234567890123455.0, "1,23456789012346E+15"},
        {1234567890123445.0, "1,23456789012344E+15"},
        // The ends of the range; the largest doubles are kept readable.
        {DBL_MAX, "1,79769313486231E+308"},
        {-DBL_MAX, "-1,79769313486231E+308"},
        {1.7976931348623151e308, "1,79769313486231E+308"},
        {1.797693134862315e308, "1,79769313486231E+308"},
        {1.7976931348623e308, "1,7976931348623E+308"},
        {DBL_MIN, "2,2250738585072E-308"},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        {-std::numeric_limits<double>::denorm_min(), "-4,94065645841247E-324"},
        {1e-320, "9,99988867182683E-321"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.comma);
        EXPECT_EQ(RealToText(c.value, kComma), c.comma);
        EXPECT_EQ(RealToText(c.value, kDot), Respell(c.comma, kDot));
        EXPECT_EQ(RealToText(c.value, kUnicode), Respell(c.comma, kUnicode));
    }
    // Spelled out without Respell as an independent check. The format's minus sign goes before the
    // number, but the exponent keeps the plain '-'.
    EXPECT_EQ(RealToText(-2.5, kUnicode), "\u22122\u066B5");
    EXPECT_EQ(RealToText(-1e-5, kUnicode), "\u22121E-05");
}

std::vector<double> DoublesFromTheWholeRange() {
    std::vector<double> values;
    std::mt19937_64 random(5489);
    for (int k = 0; k < 20000; ++k) {
        // Random bits spread the values over the binary exponents, which a uniform draw of numbers
        // would not do. Some patterns are infinities or NaNs and are left out.
        const double value = FromBits(random());
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    // The powers from 10^-10 to 10^17 surround both places where the form changes, 10^-4 and
    // 10^15.
    std::uniform_real_distribution<double> decades(-10.0, 17.0);
    for (int k = 0; k < 20000; ++k) {
        const double value = std::pow(10.0, decades(random));
        values.push_back(k % 2 == 0 ? value : -value);
        values.push_back(std::nextafter(value, 0.0));
    }
    for (int k = 0; k < 8000; ++k) {
        // Whole numbers below 2^53 are exact doubles, and dividing by 2 or 1024 keeps them exact.
        // Half of an odd number ends in ,5, so one with fifteen digits before the separator is a
        // true tie at the fifteenth digit, like 123456789012344.5.
        const auto whole = static_cast<double>(random() % (std::uint64_t{1} << 53));
        values.push_back(whole);
        values.push_back(whole / 2.0);
        values.push_back(whole / 1024.0);
        values.push_back(FromBits(random() % (std::uint64_t{1} << 52)));  // subnormal
    }
    // Next to a power of ten the decimal exponent changes: the neighbour below may round up to the
    // power and gain a digit. The lower limit is -323 because 1e-324 would read as 0.
    for (int power = -323; power <= 308; ++power) {
        const double value = LibraryReading("1e" + std::to_string(power));
        values.push_back(value);
        values.push_back(std::nextafter(value, 0.0));
        values.push_back(std::nextafter(value, INFINITY));
        values.push_back(-value);
    }
    for (double landmark : {DBL_MAX, -DBL_MAX, std::nextafter(DBL_MAX, 0.0), DBL_MIN, -DBL_MIN,
                            std::nextafter(DBL_MIN, 0.0), std::numeric_limits<double>::denorm_min(),
                            0.0, -0.0, 999999999999999.5, 0.5, 1.5, 2.5}) {
        values.push_back(landmark);
    }
    return values;
}

TEST(RealToText, WritesTextsThatReadBackAsTheFifteenDigitRounding) {
    // The reference rounding, the slow part, once per value for every format.
    for (double value : DoublesFromTheWholeRange()) {
        const FifteenDigits rounding = RoundToFifteenDigits(value);
        for (const NumberFormat* format : {&kComma, &kDot, &kUnicode}) {
            const std::string text = RealToText(value, *format);
            // ASSERT ends the test at the first mismatch, so one error does not produce a report
            // for thousands of values. The hexadecimal form shows the double exactly.
            ASSERT_EQ(text, FifteenDigitText(rounding, *format)) << std::hexfloat << value;
            const Conversion<double> back = TextToReal(text, *format);
            ASSERT_TRUE(back.ok()) << text;
            // The text is compared with the rounded value, not with the original, since fifteen
            // digits do not identify each double: 0.1 + 0.2 is written "0,3" and reads back as
            // 0.3, a different double.
            ASSERT_EQ(Bits(back.value()), Bits(rounding.value)) << text;
        }
    }
}

// --------------------------------------------------------------- WholeToText

TEST(WholeToText, WritesTheDigitsWithTheFormatsMinusSign) {
    EXPECT_EQ(WholeToText(0, kComma), "0");
    EXPECT_EQ(WholeToText(-5, kComma), "-5");
    EXPECT_EQ(WholeToText(32767, kComma), "32767");
    // The lowest value has no positive counterpart in sixteen bits, so its digits cannot be had by
    // negating it within that width.
    EXPECT_EQ(WholeToText(-32768, kComma), "-32768");
    EXPECT_EQ(WholeToText(-5, kUnicode), "\u22125");
    EXPECT_EQ(WholeToText(0, kUnicode), "0");
}

}  // namespace
}  // namespace pi::testing
