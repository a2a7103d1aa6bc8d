// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <emscripten/val.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Board.h"
#include "engine/NumberFormat.h"
#include "ui/BoardPicture.h"
#include "web/PageBoard.h"

namespace pi {

// The attributes of an element, by name.
using Attributes = std::vector<std::pair<const char*, std::string>>;

// The writes of one draw of the picture, made together in one call into the
// page's script when it ends: a call each would cost more than the write.
class PictureWrites final {
  public:
    void Attribute(emscripten::EM_VAL element, std::string_view name, std::string_view value);
    void Text(emscripten::EM_VAL element, std::string_view text);
    // Makes the writes, in their order, and forgets them.
    void Flush();

  private:
    void Add(emscripten::EM_VAL element, std::string_view name, std::string_view value);

    std::vector<emscripten::EM_VAL> elements_;
    // Each write's name's and value's lengths in bytes; no name for a text.
    std::vector<int> lengths_;
    std::string bytes_;
};

// An element of the picture that keeps what was written last to each of its
// attributes and to its text, and leaves out a write of the same again: the
// browser would restyle the element for it all the same, and a sweep leaves
// most of what a changed cell shows as it was.
class DrawnElement final {
  public:
    // An element as the page's script made it: its handle, which the
    // DrawnElement takes over, with the attributes and text it was made with.
    struct Made {
        emscripten::EM_VAL handle;
        Attributes attributes;
        std::string text;
    };

    // Its writes go to `writes`, which must outlive it.
    DrawnElement(Made made, PictureWrites& writes);

    void Set(const char* name, const std::string& value);
    void SetText(const std::string& text);

  private:
    emscripten::val element_;
    PictureWrites* writes_;
    Attributes written_;
    std::string text_;
};

// The picture of the board beside the page's window: an SVG, built through
// the DOM inside `container`, that draws what PictureOf decides from the
// board's texts, cell i at row i / 10 and column i % 10 as in the Griglia
// frame, with the legend of its scale below. Every text it shows is set as
// text, never as markup; it holds nothing that takes the focus.
class PagePicture final {
  public:
    // The board and the format must outlive the picture.
    PagePicture(emscripten::val container, const PageBoard& board, const NumberFormat& format);

    // Draws the board's texts as they are now: only the cells whose picture
    // changed since the last draw, and the legend when it changed.
    void Draw();

    // The id of cell `index`'s group, the element a keyboard's current cell
    // is; and its text alternative as drawn last, empty before a draw.
    static std::string CellId(int index);
    const std::string& DescriptionOf(int index) const;

  private:
    // What MakePicture made: each cell's elements in CellElements' order,
    // the legend's group, title, ends' texts and caption, and its marks'
    // values.
    struct Made;

    PagePicture(const PageBoard& board, const NumberFormat& format, Made made);
    static Made MakePicture(emscripten::val& container);

    struct CellElements {
        CellElements(std::array<DrawnElement::Made, 6> made, PictureWrites& writes);

        DrawnElement title;
        DrawnElement square;
        DrawnElement arrows;
        DrawnElement mark;
        DrawnElement unread;
        DrawnElement number;
    };

    void DrawCell(int index, const CellPicture& cell);
    void DrawLegend(const std::optional<Legend>& legend);

    const PageBoard& board_;
    const NumberFormat& format_;
    PictureWrites writes_;
    std::vector<CellElements> cells_;
    DrawnElement legend_;
    DrawnElement legendTitle_;
    DrawnElement minimumText_;
    DrawnElement maximumText_;
    DrawnElement captionText_;
    // The values of the legend's marks, at kLegendMarkPlaces.
    std::vector<DrawnElement> marks_;
    // What is drawn now; none before the first draw.
    std::optional<BoardPicture> drawn_;
};

}  // namespace pi
