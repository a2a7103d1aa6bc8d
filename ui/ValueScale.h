// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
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

// One scale for the values of the whole board, from its smallest value to
// its largest.
struct ValueScale {
    double minimum = 0.0;
    double maximum = 0.0;

    // A finite value's place on the scale, 0 at the minimum and 1 at the
    // maximum, clamped to [0, 1]; 0.5 for every value when both ends are
    // equal. Ends further apart than the largest double are no exception.
    double PlaceOf(double value) const;
    Colour ColourOf(double value) const { return ScaleColour(PlaceOf(value)); }

    bool operator==(const ValueScale&) const = default;
};

}  // namespace pi
