// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace pi {

// An sRGB colour, 8 bits a channel.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Colour&) const = default;
};

// The colour as an SVG or CSS writes it: "#21918c".
std::string HexOf(Colour colour);

// A control point of the value scale: its place on the scale as an index of
// the published table of 256 colours (0 .. 255), and its channels in [0, 1].
struct ScaleStop {
    int index;
    double red;
    double green;
    double blue;
};

// Viridis, the sequential scale of van der Walt and Smith made for readers
// who do not tell red from green: its lightness rises evenly from dark
// violet to yellow, so it keeps its order in grey print. Every eighth colour
// of matplotlib's published table of 256 (lib/matplotlib/_cm_listed.py,
// _viridis_data) and its last one; between them the scale is interpolated
// linearly and lies within 2/255 of every colour of that table.
extern const std::array<ScaleStop, 33> kValueScaleStops;

// The stop's place on the scale, in [0, 1].
constexpr double PositionOf(const ScaleStop& stop) {
    return stop.index / 255.0;
}

// The colour at a place on the scale: 0 is its dark end, 1 its light end;
// a place outside [0, 1] or not a number takes the nearer end (0 for NaN).
Colour ScaleColour(double position);

// The colour that reads best on a fill, black or white: the one with the
// larger contrast ratio to it, as WCAG 2 defines contrast.
Colour InkOn(Colour fill);

// One scale for the values of the whole board, from its lower end to its
// upper end: the run's bound (RunBound) or the values' own range.
struct ValueScale {
    double minimum = 0.0;
    double maximum = 0.0;

    // A finite value's place on the scale, 0 at the minimum and 1 at the
    // maximum, clamped to [0, 1]; 0.5 for every value when both ends are
    // equal. Ends further apart than the largest double are no exception.
    double PlaceOf(double value) const;
    Colour ColourOf(double value) const { return ScaleColour(PlaceOf(value)); }
    // Whether the value lies between the ends, give or take the rounding of
    // a sum of doubles (a millionth of a millionth of the larger end).
    bool Holds(double value) const;

    bool operator==(const ValueScale&) const = default;
};

// Where the scale's ends come from.
enum class ScaleBasis {
    RunBound,     // the bound of every value of the run, as its texts give it
    ValuesRange,  // the smallest and the largest value shown
};

// The bound of every value a run computes: for 0 <= gamma < 1 each sweep's
// V(s) is a reward plus gamma times a value, so it stays between
// min(rewards) / (1 - gamma) and max(rewards) / (1 - gamma) once it starts
// there; widened to hold 0 (a terminal cell's value) and the initial value.
// None for another gamma, a number that is not finite, or a bound beyond
// the largest double.
std::optional<ValueScale> RunBound(double gamma, std::span<const double> rewards, double initial);

}  // namespace pi
