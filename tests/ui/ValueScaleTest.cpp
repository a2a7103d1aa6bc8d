// SPDX-License-Identifier: GPL-3.0-or-later
// The colour scale of the board's values: viridis as matplotlib publishes it,
// its order kept in grey, its places from any two ends, and the ink that
// reads on it.

#include "ui/ValueScale.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "tests/ui/UiTestSupport.h"

namespace pi::testing {
namespace {

// Entries of matplotlib's table of 256 viridis colours
// (lib/matplotlib/_cm_listed.py), as matplotlib.colors.to_hex writes them.
struct PublishedColour {
    // Position in the table, 0 to 255; divided by 255 it becomes the place from 0 to 1 that
    // ScaleColour takes.
    int index;
    // Written "#rrggbb" in lower case, since the entries on stops are compared with HexOf's text
    // as it is.
    const char* hex;
};

// On a stop: the ends, the middle entry and the quarters.
constexpr PublishedColour kOnStops[] = {
    {0, "#440154"},   {32, "#472d7b"},  {64, "#3b528b"},  {96, "#2c728e"},  {128, "#21918c"},
    {160, "#28ae80"}, {192, "#5ec962"}, {224, "#addc30"}, {255, "#fde725"},
};

// Between stops.
constexpr PublishedColour kBetweenStops[] = {
    {4, "#46075a"},   {60, "#3d4e8a"},  {100, "#2a768e"}, {127, "#21908d"},
    {150, "#21a585"}, {200, "#70cf57"}, {245, "#e5e419"}, {250, "#f1e51d"},
};

// Expects the form "#rrggbb" and reads two digits each from positions 1, 3 and 5, past the "#":
// "#21918c" gives 0x21 = 33, 0x91 = 145 and 0x8c = 140. Two hexadecimal digits are at most 255, so
// the cast loses nothing.
Colour FromHex(const std::string& hex) {
    const auto channel = [&hex](int at) {
        return static_cast<std::uint8_t>(
            std::stoi(hex.substr(static_cast<std::size_t>(at), 2), nullptr, 16));
    };
    return {channel(1), channel(3), channel(5)};
}

TEST(ValueScaleTest, GivesThePublishedColoursOnItsStopsAndNearThemBetween) {
    for (const auto& [index, hex] : kOnStops) {
        // The divisor must be a double: in whole numbers each index below 255 would give 0.
        EXPECT_EQ(HexOf(ScaleColour(index / 255.0)), hex) << "entry " << index;
    }
    for (const auto& [index, hex] : kBetweenStops) {
        const Colour got = ScaleColour(index / 255.0);
        const Colour want = FromHex(hex);
        // Between stops the colour may differ from the published one by up to 2 in each channel.
        // The channels are promoted to int before the subtraction, so 1 - 3 is -2 and does not
        // wrap round.
        EXPECT_LE(std::abs(got.red - want.red), 2) << "entry " << index << ": " << HexOf(got);
        EXPECT_LE(std::abs(got.green - want.green), 2) << "entry " << index << ": " << HexOf(got);
        EXPECT_LE(std::abs(got.blue - want.blue), 2) << "entry " << index << ": " << HexOf(got);
    }
}

TEST(ValueScaleTest, StopsRunFromTheFirstEntryToTheLastInOrder) {
    EXPECT_EQ(kValueScaleStops.front().index, 0);
    EXPECT_EQ(kValueScaleStops.back().index, 255);
    for (std::size_t i = 1; i < kValueScaleStops.size(); ++i) {
        // Strictly less, so a repeated index fails as well as one out of order.
        EXPECT_LT(kValueScaleStops[i - 1].index, kValueScaleStops[i].index);
    }
}

// Printed in grey, a lighter cell still means a larger value.
TEST(ValueScaleTest, GrowsLighterAllTheWay) {
    // Below any luminance, as black has 0, so the first step passes whatever its colour.
    double previous = -1.0;
    // Takes 65 samples with both ends; dividing by 64, a power of two, makes each place exact.
    for (int step = 0; step <= 64; ++step) {
        const double luminance = Luminance(ScaleColour(step / 64.0));
        EXPECT_GT(luminance, previous) << "step " << step;
        previous = luminance;
    }
}

TEST(ValueScaleTest, TakesTheNearerEndOutsideTheScale) {
    EXPECT_EQ(ScaleColour(-0.5), ScaleColour(0.0));
    // NaN compares false with every number, so a plain test against the ends would let it through;
    // it is expected to take the low end's colour.
    EXPECT_EQ(ScaleColour(std::numeric_limits<double>::quiet_NaN()), ScaleColour(0.0));
    EXPECT_EQ(ScaleColour(1.5), ScaleColour(1.0));
    EXPECT_EQ(ScaleColour(std::numeric_limits<double>::infinity()), ScaleColour(1.0));
}

TEST(ValueScaleTest, PlacesValuesBetweenItsEnds) {
    // The ends are 8 apart, so 0 lies at (0 + 2) / 8 = 0.25 and 2 at 4 / 8 = 0.5. These numbers
    // are exact in binary, which allows EXPECT_EQ.
    const ValueScale scale{-2.0, 6.0};
    EXPECT_EQ(scale.PlaceOf(-2.0), 0.0);
    EXPECT_EQ(scale.PlaceOf(2.0), 0.5);
    EXPECT_EQ(scale.PlaceOf(6.0), 1.0);
    EXPECT_EQ(scale.PlaceOf(0.0), 0.25);
    EXPECT_EQ(scale.ColourOf(-2.0), ScaleColour(0.0));
    EXPECT_EQ(scale.ColourOf(6.0), ScaleColour(1.0));
}

TEST(ValueScaleTest, PlacesEveryValueInTheMiddleWhenItsEndsAreEqual) {
    for (const double end : {0.0, -1.0, 1e300}) {
        // With equal ends, dividing by their distance would be 0 / 0, a NaN; the middle is
        // expected instead.
        const ValueScale scale{end, end};
        EXPECT_EQ(scale.PlaceOf(end), 0.5) << end;
    }
}

TEST(ValueScaleTest, PlacesValuesBetweenEndsFurtherApartThanTheLargestDouble) {
    const double largest = std::numeric_limits<double>::max();
    // The distance between these ends overflows to infinity, and dividing by it would place 0 at 0
    // and the upper end at NaN. The expected places are those of the true ratio: half the largest
    // value lies at 1.5 / 2 = 0.75.
    const ValueScale scale{-largest, largest};
    EXPECT_EQ(scale.PlaceOf(-largest), 0.0);
    EXPECT_EQ(scale.PlaceOf(0.0), 0.5);
    EXPECT_EQ(scale.PlaceOf(largest), 1.0);
    EXPECT_DOUBLE_EQ(scale.PlaceOf(largest / 2), 0.75);
}

TEST(ValueScaleTest, InksWhiteOnDarkFillsAndBlackOnLightOnes) {
    const Colour white{255, 255, 255};
    const Colour black{0, 0, 0};
    EXPECT_EQ(InkOn(black), white);
    EXPECT_EQ(InkOn(white), black);
    EXPECT_EQ(InkOn(ScaleColour(0.0)), white);
    EXPECT_EQ(InkOn(ScaleColour(1.0)), black);
    // The greys either side of the one on which white and black contrast
    // equally: white's ratio 4.61 against black's 4.56, then 4.54 against
    // 4.62.
    EXPECT_EQ(InkOn(Colour{0x75, 0x75, 0x75}), white);
    EXPECT_EQ(InkOn(Colour{0x76, 0x76, 0x76}), black);
}

TEST(ValueScaleTest, WritesAColourAsHexadecimal) {
    EXPECT_EQ(HexOf(Colour{0, 0, 0}), "#000000");
    EXPECT_EQ(HexOf(Colour{0x21, 0x91, 0x8c}), "#21918c");
    // A channel below 16 keeps its leading zero: 10 is written "0a", and 171 is "ab".
    EXPECT_EQ(HexOf(Colour{255, 10, 171}), "#ff0aab");
}

// The bound of a run's values from Gamma, the rewards and the initial value.
TEST(ValueScaleTest, BoundsARunOnlyForAGammaFrom0ToBelow1) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        double gamma;
        std::array<double, 3> rewards;
        double initial;
        // Empty when the run has no finite bound to give.
        std::optional<ValueScale> bound;
    } cases[] = {
        {"rewards of one sign, widened to 0", 0.5, {-1.0, -2.0, -0.5}, 0.0, ValueScale{-4.0, 0.0}},
        {"rewards of both signs", 0.75, {-1.0, 0.0, 2.0}, 0.0, ValueScale{-4.0, 8.0}},
        {"positive rewards", 0.5, {1.0, 3.0, 2.0}, 0.0, ValueScale{0.0, 6.0}},
        {"Gamma 0: the rewards", 0.0, {-1.0, -3.0, -2.0}, 0.0, ValueScale{-3.0, 0.0}},
        {"an initial value below", 0.5, {-1.0, -1.0, -1.0}, -7.0, ValueScale{-7.0, 0.0}},
        {"an initial value above", 0.5, {-1.0, -1.0, -1.0}, 3.0, ValueScale{-2.0, 3.0}},
        {"Gamma 1", 1.0, {-1.0, -1.0, -1.0}, 0.0, std::nullopt},
        {"Gamma above 1", 2.0, {-1.0, -1.0, -1.0}, 0.0, std::nullopt},
        {"Gamma below 0", -0.25, {-1.0, -1.0, -1.0}, 0.0, std::nullopt},
        {"Gamma NaN", nan, {-1.0, -1.0, -1.0}, 0.0, std::nullopt},
        {"a reward infinite", 0.5, {-inf, -1.0, -1.0}, 0.0, std::nullopt},
        {"a bound beyond a double", 0.5, {-1e308, -1.0, -1.0}, 0.0, std::nullopt},
        {"an initial value NaN", 0.5, {-1.0, -1.0, -1.0}, nan, std::nullopt},
    };
    // The expected ends are the smallest and largest reward, widened to 0, divided by 1 - Gamma,
    // the sum of a reward repeated forever under discount: -2 / (1 - 0.5) = -4, and for Gamma
    // 0.75, -1 / 0.25 = -4 and 2 / 0.25 = 8. The initial value then widens them: -1 / 0.5 = -2
    // becomes -7 for an initial -7. At Gamma 1 the divisor is 0, and -1e308 / 0.5 exceeds the
    // largest double, so both give no bound.
    for (const auto& c : cases) {
        EXPECT_EQ(RunBound(c.gamma, c.rewards, c.initial), c.bound) << c.name;
    }
}

// Holds within the ends and the rounding of a sum at them, not beyond.
TEST(ValueScaleTest, HoldsTheValuesBetweenItsEnds) {
    // The tolerance has to be tiny: the next double below -10, written -10.000000000000002, is
    // held, while -10.001 is not, nor is 1e-6 above the upper end 0.
    const ValueScale scale{-10.0, 0.0};
    const struct {
        double value;
        bool held;
    } cases[] = {
        {-10.0, true},    {-5.0, true},  {0.0, true},   {-10.000000000000002, true},
        {-10.001, false}, {1e-6, false}, {-1e9, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scale.Holds(c.value), c.held) << c.value;
    }
}

}  // namespace
}  // namespace pi::testing
