#pragma once

#include <emscripten/val.h>

#include <optional>
#include <vector>

#include "engine/Board.h"
#include "engine/NumberFormat.h"
#include "ui/BoardPicture.h"

namespace pi {

// The picture of the board beside the page's window: an SVG, built through
// the DOM inside `container`, that draws what PictureOf decides from the
// board's texts, cell i at row i / 10 and column i % 10 as in the Griglia
// frame, with the legend of its scale below. Every text it shows is set as
// text, never as markup; it holds nothing that takes the focus.
class PagePicture final {
  public:
    // The board and the format must outlive the picture.
    PagePicture(emscripten::val container, const Board& board, const NumberFormat& format);

    // Draws the board's texts as they are now: only the cells whose picture
    // changed since the last draw, and the legend when it changed.
    void Draw();

  private:
    struct CellElements {
        emscripten::val title;
        emscripten::val square;
        emscripten::val arrows;
        emscripten::val mark;
        emscripten::val unread;
    };

    void DrawCell(int index, const CellPicture& cell);
    void DrawLegend(const std::optional<Legend>& legend);

    const Board& board_;
    const NumberFormat& format_;
    emscripten::val document_;
    std::vector<CellElements> cells_;
    emscripten::val legend_;
    emscripten::val legendTitle_;
    emscripten::val minimumText_;
    emscripten::val maximumText_;
    // What is drawn now; none before the first draw.
    std::optional<BoardPicture> drawn_;
};

}  // namespace pi
