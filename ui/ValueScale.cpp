// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ValueScale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace pi {

// Turns a value into a colour in two steps: PlaceOf maps it linearly into [0, 1], then ScaleColour
// mixes the two stops of this table around that place. RunBound can give the scale's ends from
// gamma, the rewards and the initial value alone, before any sweep. InkOn chooses a text colour
// for a fill, and HexOf writes a colour out. The stops must rise strictly from 0 to 255, because
// ScaleColour searches them in order and divides by the distance between neighbours.
const std::array<ScaleStop, 33> kValueScaleStops = {{
    {0, 0.267004, 0.004874, 0.329415},    // #440154
    {8, 0.277018, 0.050344, 0.375715},    // #470d60
    {16, 0.282327, 0.094955, 0.417331},   // #48186a
    {24, 0.282884, 0.135920, 0.453427},   // #482374
    {32, 0.278826, 0.175490, 0.483397},   // #472d7b
    {40, 0.270595, 0.214069, 0.507052},   // #453781
    {48, 0.258965, 0.251537, 0.524736},   // #424086
    {56, 0.244972, 0.287675, 0.537260},   // #3e4989
    {64, 0.229739, 0.322361, 0.545706},   // #3b528b
    {72, 0.214298, 0.355619, 0.551184},   // #375b8d
    {80, 0.199430, 0.387607, 0.554642},   // #33638d
    {88, 0.185556, 0.418570, 0.556753},   // #2f6b8e
    {96, 0.172719, 0.448791, 0.557885},   // #2c728e
    {104, 0.160665, 0.478540, 0.558115},  // #297a8e
    {112, 0.149039, 0.508051, 0.557250},  // #26828e
    {120, 0.137770, 0.537492, 0.554906},  // #23898e
    {128, 0.127568, 0.566949, 0.550556},  // #21918c
    {136, 0.120565, 0.596422, 0.543611},  // #1f988b
    {144, 0.120638, 0.625828, 0.533488},  // #1fa088
    {152, 0.132268, 0.655014, 0.519661},  // #22a785
    {160, 0.157851, 0.683765, 0.501686},  // #28ae80
    {168, 0.196571, 0.711827, 0.479221},  // #32b67a
    {176, 0.246070, 0.738910, 0.452024},  // #3fbc73
    {184, 0.304148, 0.764704, 0.419943},  // #4ec36b
    {192, 0.369214, 0.788888, 0.382914},  // #5ec962
    {200, 0.440137, 0.811138, 0.340967},  // #70cf57
    {208, 0.515992, 0.831158, 0.294279},  // #84d44b
    {216, 0.595839, 0.848717, 0.243329},  // #98d83e
    {224, 0.678489, 0.863742, 0.189503},  // #addc30
    {232, 0.762373, 0.876424, 0.137064},  // #c2df23
    {240, 0.845561, 0.887322, 0.099702},  // #d8e219
    {248, 0.926106, 0.897330, 0.104071},  // #ece51b
    {255, 0.993248, 0.906157, 0.143936},  // #fde725
}};

namespace {

std::uint8_t ChannelByte(double channel) {
    // Clamped first, so that the narrowing to a byte cannot wrap. Rounds to nearest: 0.127568 *
    // 255 = 32.53 gives 33, which is 0x21.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255.0));
}

// The channel's share of light, linearised from its sRGB encoding.
double LinearChannel(std::uint8_t channel) {
    const double c = channel / 255.0;
    // The curve is a straight line near black: 10 / 255 = 0.039 takes the division, 11 / 255 =
    // 0.043 the power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

std::string HexOf(Colour colour) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string hex = "#";
    for (const std::uint8_t channel : {colour.red, colour.green, colour.blue}) {
        hex += kDigits[channel / 16];
        hex += kDigits[channel % 16];
    }
    return hex;
}

Colour ScaleColour(double position) {
    // Written as a negation so that NaN, which fails every comparison, becomes 0 too.
    if (!(position > 0.0)) {
        position = 0.0;
    }
    position = std::min(position, 1.0);
    std::size_t upper = 1;
    // Finds the first stop at or past the position, starting at 1 so that a stop before it exists.
    // Position 0.5 is index 127.5: it ends between stops 120 and 128, with f = 7.5 / 8 = 0.9375.
    while (upper + 1 < kValueScaleStops.size() && PositionOf(kValueScaleStops[upper]) < position) {
        ++upper;
    }
    const ScaleStop& a = kValueScaleStops[upper - 1];
    const ScaleStop& b = kValueScaleStops[upper];
    const double f = (position - PositionOf(a)) / (PositionOf(b) - PositionOf(a));
    const auto mix = [f](double from, double to) { return ChannelByte(from + (to - from) * f); };
    return {mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)};
}

Colour InkOn(Colour fill) {
    const double luminance = 0.2126 * LinearChannel(fill.red) + 0.7152 * LinearChannel(fill.green) +
                             0.0722 * LinearChannel(fill.blue);
    // White's contrast, 1.05 / (L + 0.05), exceeds black's, (L + 0.05) / 0.05,
    // exactly when (L + 0.05)² < 1.05 × 0.05.
    const bool white = (luminance + 0.05) * (luminance + 0.05) < 1.05 * 0.05;
    // White wins below a luminance of about 0.179.
    return white ? Colour{255, 255, 255} : Colour{0, 0, 0};
}

double ValueScale::PlaceOf(double value) const {
    double span = maximum - minimum;
    double offset = value - minimum;
    if (std::isinf(span)) {
        // Ends further apart than the largest double: halved, they are not.
        span = maximum / 2 - minimum / 2;
        // Halved like the span, so the quotient is unchanged: from -1e308 to 1e308, the value 0
        // gives 0.5e308 / 1e308 = 0.5.
        offset = value / 2 - minimum / 2;
    }
    // Equal ends would divide by 0.
    if (!(span > 0.0)) {
        return 0.5;
    }
    return std::clamp(offset / span, 0.0, 1.0);
}

bool ValueScale::Holds(double value) const {
    const double slack = 1e-12 * std::max(std::abs(minimum), std::abs(maximum));
    return value >= minimum - slack && value <= maximum + slack;
}

std::optional<ValueScale> RunBound(double gamma, std::span<const double> rewards, double initial) {
    // A gamma of 1 would divide by 0 below; NaN fails this test too.
    if (!(gamma >= 0.0 && gamma < 1.0) || rewards.empty() || !std::isfinite(initial)) {
        return std::nullopt;
    }
    ValueScale bound{std::min(0.0, initial), std::max(0.0, initial)};
    for (const double reward : rewards) {
        // The value that a reward repeated forever adds up to: with gamma 0.9, a reward of -1
        // gives about -10. The check after it catches both an overflow and a reward that is not
        // finite.
        const double limit = reward / (1.0 - gamma);
        if (!std::isfinite(limit)) {
            return std::nullopt;
        }
        bound.minimum = std::min(bound.minimum, limit);
        bound.maximum = std::max(bound.maximum, limit);
    }
    return bound;
}

}  // namespace pi
