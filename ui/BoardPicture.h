// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/CellKind.h"
#include "engine/Move.h"
#include "engine/NumberFormat.h"
#include "ui/ValueScale.h"

namespace pi {

// How a cell is painted: its fill, and the ink of what is drawn on it (its
// arrows, its mark, the sign of an unread value).
struct Paint {
    Colour fill;
    Colour ink;

    bool operator==(const Paint&) const = default;
};

// The paints of the cells the scale does not colour, in black ink but the
// wall's. A free cell without a value is white, and so is one whose value
// does not read, which its mark tells apart; a terminal cell is light grey;
// an obstacle is a wall, dark grey hatched with strokes of its darker ink.
inline constexpr Paint kBlankPaint{{255, 255, 255}, {0, 0, 0}};
inline constexpr Paint kUnreadPaint{{255, 255, 255}, {0, 0, 0}};
inline constexpr Paint kTerminalPaint{{0xd9, 0xd9, 0xd9}, {0, 0, 0}};
inline constexpr Paint kWallPaint{{0x5a, 0x5a, 0x5a}, {0x26, 0x26, 0x26}};

// A read value's paint: its colour on the scale, in the ink that reads best
// on it.
inline Paint ScalePaint(Colour fill) {
    return {fill, InkOn(fill)};
}

// What a free cell's V(s) text gives its picture.
enum class ValueState {
    Blank,   // the empty text, as every value box before "Inizializza Sistema": no colour
    Read,    // a number: coloured by it on the board's scale
    Unread,  // any other text, or a number beyond the range of a real: no colour, and a mark
};

// What a free cell's Policy text gives its picture.
enum class PolicyState {
    Blank,     // the empty text, as before initialisation: no arrow
    Code,      // a policy code: one arrow from the centre for each of its moves
    NotACode,  // any other text: no arrow, and a mark that the text is no code
};

// What the picture shows of one cell, decided from its three texts and the
// board's scale. An obstacle is drawn as a wall and a terminal cell as
// marked; only a free cell shows a value and a policy.
struct CellPicture {
    CellKind kind = CellKind::Free;
    // Blank for an obstacle and a terminal cell.
    ValueState valueState = ValueState::Blank;
    // The V(s) text's value when Read, else 0.
    double value = 0.0;
    // Whether a Read value lies beyond an end of the board's scale, as one
    // typed outside the run's bound: it takes the nearer end's colour.
    bool outsideScale = false;
    // ScalePaint of the value's colour on the board's scale when Read; else
    // the paint of the cell's kind or of its value's state.
    Paint paint = kBlankPaint;
    // Blank for an obstacle and a terminal cell.
    PolicyState policyState = PolicyState::Blank;
    // The moves of the code when Code, in the order of kMoves.
    std::array<bool, kMoves.size()> moves{};
    // The value as the cell shows it in a number, ShortNumberText, when Read;
    // else empty.
    std::string number;
    // The cell's text alternative, in the user's language: its row and column
    // counted from 1, as the picture's numbers count them, its mark, its value
    // as the program writes numbers and its moves; no text of the user's.
    // UTF-8.
    std::string description;

    bool operator==(const CellPicture&) const = default;
};

// A mark on the legend between its ends: its place on the scale, 0 at the
// minimum and 1 at the maximum, and its value as ShortNumberText writes it.
struct LegendMark {
    double place = 0.0;
    std::string text;

    bool operator==(const LegendMark&) const = default;
};

// The places of the legend's marks: its quarters.
inline constexpr std::array<double, 3> kLegendMarkPlaces = {0.25, 0.5, 0.75};

// The legend of the scale: its two ends, and as the program writes them,
// its marks, and where they come from, as its caption says it.
struct Legend {
    ValueScale scale;
    std::string minimumText;
    std::string maximumText;
    // At kLegendMarkPlaces; none when the ends are equal.
    std::vector<LegendMark> marks;
    ScaleBasis basis = ScaleBasis::ValuesRange;
    // In the user's language. UTF-8.
    std::string caption;
    // The legend's text alternative, in the user's language. UTF-8.
    std::string description;

    bool operator==(const Legend&) const = default;
};

// The whole picture of the board, cell i at row i / 10 and column i % 10 as
// in the Griglia frame. The scale is the run's bound (RunBound) where Gamma,
// the three rewards and V(s) iniziale give one, so that it stays put while
// the values converge; else it runs from the smallest to the largest value
// of the free cells whose V(s) text is a number. There is no legend while
// no free cell's V(s) text is a number.
struct BoardPicture {
    std::array<CellPicture, kCellCount> cells;
    std::optional<Legend> legend;

    bool operator==(const BoardPicture&) const = default;
};

// The picture of the board's texts. Values are read as the commands read
// them, in the user's format (TextToReal), legend ends written as the
// commands write numbers (RealToText). Texts are translated with the
// translator installed now.
BoardPicture PictureOf(const Board& board, const NumberFormat& format);

// The run's bound as the board's texts give it, read as the commands read
// them; none where one of them does not read or Gamma gives no bound.
std::optional<ValueScale> RunBoundOf(const Board& board, const NumberFormat& format);

// The cells whose pictures differ, in increasing order: those an edit or a
// command changed, and every free cell whose colour moved with a new end of
// the scale. The legend is compared on its own.
std::vector<int> ChangedCells(const BoardPicture& before, const BoardPicture& after);

// The picture's name as a whole, in the user's language. UTF-8.
std::string BoardPictureName();

}  // namespace pi
